#pragma once

#include "machine/machineTarget.h"

class QString;

// The Windows folder of the target's computer, ending with a backslash.
QString windowsDirectory(const machineTarget& target);
