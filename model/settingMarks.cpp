/*
 * Keeps a snapshot of the values, indexed by setting, and compares the current ones with it. It
 * holds only a reference to the values, which must outlive it.
 */
#include "model/settingMarks.h"

#include "model/settingValues.h"

settingMarks::settingMarks(const settingValues& values) : values(values), loaded(std::size_t(values.count()))
{
    recordLoaded();
}

bool settingMarks::differsFromDefault(int setting) const
{
    return values.differsFromDefault(setting);
}

bool settingMarks::isEdited(int setting) const
{
    const loadedValue& then = loaded.at(std::size_t(setting));
    qint64 number = 0;
    // A setting's kind decides between number and text, so this takes the same branch as record
    // did; valueNumber leaves the number alone when it returns false.
    if (values.valueNumber(setting, number))
        return number != then.number;
    return values.valueText(setting) != then.text;
}

void settingMarks::recordLoaded()
{
    for (int setting = 0; setting < values.count(); ++setting)
        record(setting);
}

void settingMarks::recordLoaded(const QList<int>& settings)
{
    for (int setting : settings)
        record(setting);
}

void settingMarks::record(int setting)
{
    loadedValue& now = loaded.at(std::size_t(setting));
    if (!values.valueNumber(setting, now.number))
        now.text = values.valueText(setting);
}
