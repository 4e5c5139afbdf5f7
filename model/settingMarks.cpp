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

std::vector<char> settingMarks::settingsDifferingFromDefault() const { return values.settingsDifferingFromDefault(); }

void settingMarks::recordLoaded()
{
    values.valueNumbers(loadedNumbers);
    loadedTexts.clear();
    for (std::size_t setting = 0; setting < loadedNumbers.size(); ++setting) {
        if (loadedNumbers[setting] == settingValues::noNumber) {
            loadedNumbers[setting] = qint64(loadedTexts.size());
            loadedTexts.push_back(values.valueText(int(setting)));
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
