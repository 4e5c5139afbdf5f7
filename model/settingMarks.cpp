#include "model/settingMarks.h"

#include "model/settingValues.h"

settingMarks::settingMarks(const settingValues& values) : values(values)
{
    recordLoaded();
}

bool settingMarks::differsFromDefault(int setting) const
{
    return values.differsFromDefault(setting);
}

bool settingMarks::isEdited(int setting) const
{
    const qint64 then = loadedNumbers.at(std::size_t(setting));
    qint64 number = 0;
    if (values.valueNumber(setting, number))
        return number != then;
    return values.valueText(setting) != loadedTexts[std::size_t(then)];
}

void settingMarks::recordLoaded()
{
    loadedNumbers.resize(std::size_t(values.count()));
    loadedTexts.clear();
    for (int setting = 0; setting < values.count(); ++setting) {
        qint64& number = loadedNumbers[std::size_t(setting)];
        if (!values.valueNumber(setting, number)) {
            number = qint64(loadedTexts.size());
            loadedTexts.push_back(values.valueText(setting));
        }
    }
}

void settingMarks::recordLoaded(const QList<int>& settings)
{
    // A setting's kind never changes: a line edit keeps the place its text was given at first.
    for (int setting : settings) {
        qint64& recorded = loadedNumbers.at(std::size_t(setting));
        qint64 number = 0;
        if (values.valueNumber(setting, number))
            recorded = number;
        else
            loadedTexts[std::size_t(recorded)] = values.valueText(setting);
    }
}
