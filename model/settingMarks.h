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
    // Every setting's differsFromDefault, in one pass (1 where it differs).
    std::vector<char> settingsDifferingFromDefault() const;

    // The values as they are now become the loaded or saved ones: of every setting, or of `settings`.
    void recordLoaded();
    void recordLoaded(const QList<int>& settings);

private:
    const settingValues& values;
    // The values as loaded or saved: per setting the number its text shows, or for a line edit the
    // place of its text in `loadedTexts`. Plain numbers make recording every setting at loading and
    // at each save one pass over them, with a text kept only for the few line edits.
    std::vector<qint64> loadedNumbers;
    std::vector<QString> loadedTexts;
};
