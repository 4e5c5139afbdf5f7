#pragma once

#include "xml/xmlPosition.h"

#include <QString>

// An Item that the parser leaves out because its ItemType is missing or of no known kind: where it
// lies and its names as written, which still claim their element and registry value.
struct skippedItem {
    xmlPosition where;
    QString name;
    QString mangledName;   // null when absent
    QString registryKey;
    QString registryType;  // null when absent
    bool hasItemType = false;
    QString kind;          // its ItemType's Type, trimmed
};
