#pragma once

#include <QList>
#include <QString>

#include <vector>

class settingValues;

// What marks a setting on screen: its value differs from the description's default, or it was
// edited since the values were last loaded or saved (its value differs from the one it had then).
class settingMarks {
public:
    // Takes the values as they are now as the loaded ones.
    explicit settingMarks(const settingValues& values);

    bool differsFromDefault(int setting) const;
    bool isEdited(int setting) const;

    // The values as they are now become the loaded or saved ones: of every setting, or of `settings`.
    void recordLoaded();
    void recordLoaded(const QList<int>& settings);

private:
    const settingValues& values;
    std::vector<QString> loadedTexts;
};
