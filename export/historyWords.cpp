/*
 * Puts recorded values into words by looking the setting up in the description by its MangledName.
 * A change line makes that lookup once for the old value and once for the new, so both sides show
 * the bare value text when the setting is not found.
 */
#include "export/historyWords.h"

#include "export/historyEntry.h"
#include "model/descriptionData.h"
#include "model/valueWords.h"

#include <algorithm>

QString historyValueShown(const descriptionData& description, const QString& mangledName, const QString& valueText)
{
    const auto found = std::find_if(description.settings.begin(), description.settings.end(),
                                    [&mangledName](const settingDescription& setting) { return setting.mangledName == mangledName; });
    return found == description.settings.end() ? valueText : valueShownAsListed(*found, valueText);
}

QString historyChangeLine(const descriptionData& description, const historyChange& change)
{
    return change.name + QStringLiteral(" (") + change.mangledName + QStringLiteral("): ") +
           historyValueShown(description, change.mangledName, change.oldValueText) + QStringLiteral(" -> ") +
           historyValueShown(description, change.mangledName, change.newValueText);
}
