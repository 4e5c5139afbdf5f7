#include "model/settingFilter.h"

#include "model/settingDescription.h"
#include "model/settingMarks.h"

bool settingFilter::matches(const settingDescription& described, const settingMarks& marks, int setting) const
{
    if (changedOnly && !marks.differsFromDefault(setting))
        return false;
    if (text.isEmpty())
        return true;
    return described.name.contains(text, Qt::CaseInsensitive) || described.mangledName.contains(text, Qt::CaseInsensitive)
           || described.registryKey.contains(text, Qt::CaseInsensitive);
}
