#pragma once

#include "machine/openedRegistryKey.h"

#include <string>

// Reads many values of one computer as readRegistryText does, but connects once and keeps the last
// key opened: a load reads all its values under one adapter key.
class registryValueReader {
public:
    explicit registryValueReader(machineTarget target);
    registryValueReader(const registryValueReader&) = delete;
    registryValueReader& operator=(const registryValueReader&) = delete;

    bool read(const std::string& keyPath, const std::string& valueName, int valueType, std::string& out);

private:
    openedRegistryKey keys;
};
