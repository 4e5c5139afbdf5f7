#include "model/settingDescription.h"

QString settingDescription::typeName() const
{
    if (kind == editorKind::checkBox)
        return QStringLiteral("bool32");
    if (kind == editorKind::lineEdit)
        return format;
    return QStringLiteral("int");
}

QString settingDescription::shownName() const
{
    if (name.isEmpty())
        return mangledName;
    QString shown;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == u'&' && i + 1 < name.size())
            ++i;
        shown.append(name[i]);
    }
    return shown;
}
