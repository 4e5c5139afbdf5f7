#pragma once

#include "machine/machineTarget.h"

class QString;

// True when `windowsPath` may be used with the target's computer: any path on the local computer; with
// a remote one only a UNC path ("\\NAME\X$\...", or a share of another server), since anything
// else would reach a file of this computer instead.
bool pathAllowedForTarget(const machineTarget& target, const QString& windowsPath);
