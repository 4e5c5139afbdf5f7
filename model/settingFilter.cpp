/*
 * Decides whether one setting passes: the changed-only condition and the text condition must both
 * hold, while the text may be found in any one of the searched fields.
 */
#include "model/settingFilter.h"

#include "model/settingDescription.h"
#include "model/settingMarks.h"

#include <algorithm>

bool settingFilter::matches(const settingDescription& described, const settingMarks& marks, int setting,
                            const QString& placeNames) const
{
    if (changedOnly && !marks.differsFromDefault(setting))
        return false;
    if (text.isEmpty())
        return true;
    const auto holds = [this](const QString& candidate) { return candidate.contains(text, Qt::CaseInsensitive); };
    // The text must lie whole within a single field: "bit 3" is not found where one field holds
    // "bit" and another "3".
    return holds(described.name) || holds(described.mangledName) || holds(described.registryKey)
           || holds(described.toolTip) || holds(placeNames)
           || std::any_of(described.choices.begin(), described.choices.end(), holds)
           || std::any_of(described.bitItems.begin(), described.bitItems.end(),
                          [&holds](const bitDescription& bit) { return holds(bit.label) || holds(bit.toolTip); });
}
