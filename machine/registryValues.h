#pragma once

#include "machine/openedRegistryKey.h"
#include "machine/platformRegistry.h"

#include <memory>
#include <string>

// Registry value access shared by every platform: text in, text out, over platform::connectRegistry,
// on the computer that `target` names.

// Reads `valueName` under `keyPath` of HKEY_LOCAL_MACHINE: the text up to its first zero for type
// code 1 (at most 512 bytes), otherwise 4 bytes as signed decimal text. False leaves `out` as it was.
bool readRegistryText(const machineTarget& target, const std::string& keyPath, const std::string& valueName,
                      int valueType, std::string& out);

// The text readRegistryText gives for a 4-byte value that writeRegistryText stored from
// `valueText`, without reading it back (the stored form of "0x10" reads "16"). False for a text
// that writes nothing, and for type code 1, whose stored form goes through the platform's
// conversion of 8-bit text.
bool registryTextAsRead(int valueType, const std::string& valueText, std::string& out);

// Whether `valueText` is a number a 4-byte value can hold, as writeRegistryText reads it.
bool isRegistryNumber(const std::string& valueText);

// Writes `valueText` (a signed or unsigned 32-bit number with automatic base) as 4 little-endian
// bytes of type `valueType`. False when nothing was written: unreachable computer, missing key,
// text that is not such a number, or a refused set.
bool writeRegistryText(const machineTarget& target, const std::string& keyPath, const std::string& valueName,
                       int valueType, const std::string& valueText);

// Writes many values to one computer as writeRegistryText does, but connects once and keeps the
// last key opened: a save writes all its values under one adapter key, and each connection to a
// remote computer crosses the network. A computer that cannot be reached fails every later write at
// once, and so does a missing key until another key is asked for.
class registryValueWriter {
public:
    explicit registryValueWriter(machineTarget target);
    registryValueWriter(const registryValueWriter&) = delete;
    registryValueWriter& operator=(const registryValueWriter&) = delete;

    bool write(const std::string& keyPath, const std::string& valueName, int valueType, const std::string& valueText);

private:
    openedRegistryKey keys;
};
