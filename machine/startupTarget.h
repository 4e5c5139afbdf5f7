#pragma once

#include "machine/machineTarget.h"

// The target a program starts with, which it makes once and hands down: `remoteComputer` as given
// on the command line (without leading backslashes; null for the local computer), the machine store
// that DRVTUNER_ROOT names, and the store's default lock wait.
machineTarget startupMachineTarget(const char* remoteComputer);
