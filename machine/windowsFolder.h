#pragma once

#include <string>

// The Windows folder of `computer` (local when null), ending with a backslash: the local folder
// lower-cased, a remote one through its administrative share, with fixed fallbacks when unknown.
std::string windowsFolder(const char* computer);
