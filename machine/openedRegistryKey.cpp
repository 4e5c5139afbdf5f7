/*
 * Connects and opens lazily, and remembers failures as well as successes, so a repeated path costs
 * no second attempt.
 */
#include "machine/openedRegistryKey.h"

#include <utility>

openedRegistryKey::openedRegistryKey(machineTarget target, platform::keyAccess access)
    : target(std::move(target)), access(access)
{
}

platform::registryKey* openedRegistryKey::keyFor(const std::string& keyPath)
{
    if (!connectionTried) {
        connectionTried = true;
        root = platform::connectRegistry(target);
    }
    if (!root)
        return nullptr;
    if (!keyTried || keyPath != openedPath) {
        // Ends the life of the key handed out for the earlier path.
        openedKey.reset();
        keyTried = true;
        openedPath = keyPath;
        openedKey = root->openKey(keyPath, access);
    }
    return openedKey.get();
}
