#pragma once

#include "machine/machineTarget.h"

#include <string>

// The Windows folder of the target's computer, ending with a backslash: the local folder
// lower-cased, a remote one through its administrative share, with fixed fallbacks when unknown.
std::string windowsFolder(const machineTarget& target);
