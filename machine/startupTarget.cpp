/*
 * Fills a default target from the given computer name and the environment; an absent input leaves
 * its default in place.
 */
#include "machine/startupTarget.h"

#include <cstdlib>

machineTarget startupMachineTarget(const char* remoteComputer)
{
    machineTarget target;
    if (remoteComputer)
        target.computer = remoteComputer;
    if (const char* storeRoot = std::getenv("DRVTUNER_ROOT"))
        target.storeRoot = storeRoot;
    return target;
}
