#pragma once

#include <QString>

class settingValues;

// The forms a value is given in.
enum class valueForm {
    typed,     // by a person: on/off, a choice's label, +name/-name for bits, as well as the value text
    valueText, // the value text a profile holds: "1"/"0", the choice's index, the number, the text, the bits' number
};

// Checks `input` against the setting's kind, limits and choices and, when it fits, changes the
// value as a view does (the setting counts as edited). Returns why it was refused; empty when applied.
QString applyInput(settingValues& values, int setting, const QString& input, valueForm form);
