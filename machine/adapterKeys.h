#pragma once

#include "machine/machineTarget.h"

#include <string>
#include <vector>

// Appends the registry key, from "System" on, of every display adapter attached to the desktop,
// leaving out mirroring drivers and repeated devices; `primaryIndex` gets the primary one's
// position (0 when none). False, with nothing enumerated, when the target is a remote computer.
bool listAdapterKeys(const machineTarget& target, std::vector<std::string>& names, int* primaryIndex);
