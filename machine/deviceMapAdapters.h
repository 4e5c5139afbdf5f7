#pragma once

#include "machine/machineTarget.h"

#include <string>
#include <vector>

// Appends the registry key, from "System" on, of every adapter that the device map of the target's
// registry names (the values \Device\Video0, \Device\Video1, ... under HARDWARE\DEVICEMAP\VIDEO),
// in number order; keys that do not exist, hold no "System" or repeat an earlier one are left out.
// This reaches a remote computer, where display-device enumeration cannot. `primaryIndex` gets the
// position of \Device\Video0's key, which Windows numbers first, or -1 when that one gave no entry.
// False, with `primaryIndex` 0, when the registry or its device map cannot be reached.
bool listDeviceMapAdapterKeys(const machineTarget& target, std::vector<std::string>& names, int* primaryIndex);
