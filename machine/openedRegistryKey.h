#pragma once

#include "machine/platformRegistry.h"

#include <memory>
#include <string>

// One computer's registry, connected at the first key asked for, and the last key opened with one
// access right: the reader and the writer below keep theirs between values. A computer that cannot
// be reached is not tried again; a missing key is tried again only when another key is asked for.
class openedRegistryKey {
public:
    openedRegistryKey(machineTarget target, platform::keyAccess access);
    openedRegistryKey(const openedRegistryKey&) = delete;
    openedRegistryKey& operator=(const openedRegistryKey&) = delete;

    // The key at `keyPath`; null when it cannot be opened with the access right.
    platform::registryKey* keyFor(const std::string& keyPath);

private:
    machineTarget target;
    platform::keyAccess access;
    bool connectionTried = false;
    std::unique_ptr<platform::registryRoot> root;
    bool keyTried = false;
    std::string openedPath;
    std::unique_ptr<platform::registryKey> openedKey;
};
