#include "model/settingDescription.h"

QString settingDescription::typeName() const
{
    if (kind == editorKind::checkBox)
        return QStringLiteral("bool32");
    if (kind == editorKind::lineEdit)
        return format;
    return QStringLiteral("int");
}
