/*
 * Opens keys that exist in the database and hands each one a share in it, so a key can outlive
 * this root.
 */
#include "machine/substitute/storeRegistryRoot.h"

#include "machine/substitute/storeDatabase.h"
#include "machine/substitute/storeRegistryKey.h"

storeRegistryRoot::storeRegistryRoot(std::shared_ptr<storeDatabase> database) : store(std::move(database)) {}

std::unique_ptr<platform::registryKey> storeRegistryRoot::openKey(const std::string& keyPath,
                                                                 platform::keyAccess access)
{
    // A store file that refuses writes grants no right to set values.
    if (access == platform::keyAccess::setValue && store->refusesWrites())
        return nullptr;
    std::string storedPath;
    if (!store->findKey(keyPath, storedPath))
        return nullptr;
    // The key keeps the path as the store spells it, not as the caller did.
    return std::make_unique<storeRegistryKey>(store, storedPath, access);
}
