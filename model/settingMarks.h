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
    // A value as loaded or saved: the number its text shows, or for a line edit the text itself. A
    // save records every setting, so numbers spare it a text made and one freed per setting.
    struct loadedValue {
        qint64 number = 0;
        QString text;
    };

    void record(int setting);

    const settingValues& values;
    std::vector<loadedValue> loaded;
};
