#pragma once

#include <string>

// Registry value access shared by every platform: text in, text out, over platform::connectRegistry.
// `computer` null means the local computer.

// Reads `valueName` under `keyPath` of HKEY_LOCAL_MACHINE: the text up to its first zero for type
// code 1 (at most 512 bytes), otherwise 4 bytes as signed decimal text. False leaves `out` as it was.
bool readRegistryText(const char* computer, const std::string& keyPath, const std::string& valueName,
                      int valueType, std::string& out);

// Writes `valueText` (a signed or unsigned 32-bit number with automatic base) as 4 little-endian
// bytes of type `valueType`. False when nothing was written: unreachable computer, missing key,
// text that is not such a number, or a refused set.
bool writeRegistryText(const char* computer, const std::string& keyPath, const std::string& valueName,
                       int valueType, const std::string& valueText);
