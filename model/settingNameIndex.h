#pragma once

#include "model/settingDescription.h"

#include <QHash>
#include <QString>

#include <vector>

// Each MangledName's setting, the first of a name where several share it (as loading and a save
// take them): a profile's or a history's entries find their settings without walking all of them.
class settingNameIndex {
public:
    explicit settingNameIndex(const std::vector<settingDescription>& settings)
    {
        firstOfName.reserve(qsizetype(settings.size()));
        // Going backwards, the first setting of a name is the one kept.
        for (int setting = int(settings.size()) - 1; setting >= 0; --setting)
            firstOfName.insert(settings[std::size_t(setting)].mangledName, setting);
    }

    // -1 when no setting has that name.
    int find(const QString& mangledName) const { return firstOfName.value(mangledName, -1); }

private:
    QHash<QString, int> firstOfName;
};
