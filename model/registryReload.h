#pragma once

#include "machine/machineTarget.h"

#include <QList>
#include <QString>

class settingsCore;

// Reads the registry layer anew under `adapterKey` (another adapter): every registry-stored setting
// forgets the registry text it had, goes back to what the description and the previous file make
// of it, and takes its value under the new key, as loading does. Settings kept in the file stay as
// they are. Returns the settings it read.
QList<int> reloadRegistryLayer(settingsCore& core, const machineTarget& target, const QString& adapterKey);
