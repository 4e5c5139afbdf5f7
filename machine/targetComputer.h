#pragma once

#include "machine/machineTarget.h"

// The computer the process was started for. Null means the local computer; otherwise the name given
// on the command line, without leading backslashes. Set once at start.
const char* remoteComputerName();
void setRemoteComputerName(const char* name);

// How long the store waits for a lock, as the process was started with: 2 seconds unless set.
void setStoreBusyTimeout(int milliseconds);

// The target the process was started for, from which a front end fills its context once: the
// remote computer above, the machine store that DRVTUNER_ROOT names, and the store's lock wait.
machineTarget processMachineTarget();
