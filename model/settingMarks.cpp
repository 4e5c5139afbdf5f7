#include "model/settingMarks.h"

#include "model/settingValues.h"

settingMarks::settingMarks(const settingValues& values) : values(values), loadedTexts(std::size_t(values.count()))
{
    recordLoaded();
}

bool settingMarks::differsFromDefault(int setting) const
{
    return values.differsFromDefault(setting);
}

bool settingMarks::isEdited(int setting) const
{
    return values.valueText(setting) != loadedTexts.at(std::size_t(setting));
}

void settingMarks::recordLoaded()
{
    for (int setting = 0; setting < values.count(); ++setting)
        loadedTexts[std::size_t(setting)] = values.valueText(setting);
}

void settingMarks::recordLoaded(const QList<int>& settings)
{
    for (int setting : settings)
        loadedTexts.at(std::size_t(setting)) = values.valueText(setting);
}
