#include "model/settingDescription.h"

QString settingDescription::typeName() const
{
    if (kind == editorKind::checkBox)
        return QStringLiteral("bool32");
    if (kind == editorKind::lineEdit)
        return format;
    return QStringLiteral("int");
}

QString settingDescription::shownName() const { return name.isEmpty() ? mangledName : withoutMnemonic(name); }

QString withoutMnemonic(const QString& name)
{
    // Most names have no mnemonic: they are shown as they are, without a copy.
    if (!name.contains(u'&'))
        return name;
    QString shown;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (name.at(at) == u'&' && ++at == name.size())
            break;
        shown.append(name.at(at));
    }
    return shown;
}
