#pragma once

#include <QString>

class settingMarks;
struct settingDescription;

// Which settings the panel shows: those whose display name, MangledName, RegistryKey, tool tip or
// choice labels hold `text` (any case), or whose page or group is named so; with `changedOnly`
// only those whose value differs from the default.
struct settingFilter {
    QString text;
    bool changedOnly = false;

    // False when every setting passes.
    bool isActive() const { return !text.isEmpty() || changedOnly; }
    // `placeNames` are the names of the setting's page and of the groups around it.
    bool matches(const settingDescription& described, const settingMarks& marks, int setting,
                 const QString& placeNames) const;
};
