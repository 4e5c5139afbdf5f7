/*
 * Keeps the start options in two file-wide variables and joins them with the environment into a
 * target on each call.
 */
#include "machine/targetComputer.h"

#include <cstdlib>

namespace {
const char* remoteComputerNameValue = nullptr;
int storeBusyMilliseconds = machineTarget::defaultBusyMilliseconds;
}  // namespace

const char* remoteComputerName() { return remoteComputerNameValue; }

// Stores the pointer, not a copy: the text must stay alive and unchanged while the name can still
// be asked for.
void setRemoteComputerName(const char* name) { remoteComputerNameValue = name; }

void setStoreBusyTimeout(int milliseconds) { storeBusyMilliseconds = milliseconds; }

machineTarget processMachineTarget()
{
    machineTarget target;
    if (remoteComputerNameValue)
        target.computer = remoteComputerNameValue;
    if (const char* storeRoot = std::getenv("DRVTUNER_ROOT"))
        target.storeRoot = storeRoot;
    target.busyMilliseconds = storeBusyMilliseconds;
    return target;
}
