#pragma once

#include "machine/machineTarget.h"

class QString;

// True when `windowsPath` may name a file of the target's computer: any path on the local computer,
// on a remote one only a path on one of its drive shares ("\\NAME\X$\..."). Anything else would
// reach a file of this computer instead of the remote one's.
bool onTargetComputer(const machineTarget& target, const QString& windowsPath);
