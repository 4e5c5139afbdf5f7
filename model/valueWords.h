#pragma once

#include <QString>

struct settingDescription;

// A value text of the setting in words: "checked" or "not checked", the combo box entry's label,
// the number, the quoted text, or the names of a bit field's set bits.
QString valueInWords(const settingDescription& described, const QString& valueText);
