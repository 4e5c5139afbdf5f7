#pragma once

#include <QString>

class settingMarks;
struct settingDescription;

// Which settings the panel shows: those whose display name, MangledName or RegistryKey holds
// `text` (any case), and with `changedOnly` only those whose value differs from the default.
struct settingFilter {
    QString text;
    bool changedOnly = false;

    // False when every setting passes.
    bool isActive() const { return !text.isEmpty() || changedOnly; }
    bool matches(const settingDescription& described, const settingMarks& marks, int setting) const;
};
