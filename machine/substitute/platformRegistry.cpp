/*
 * Opens registry access over a target's store database. A plain connection is null when the store
 * is unreachable, whereas both kinds of batch are created regardless and are handed the null
 * store.
 */
#include "machine/platformRegistry.h"

#include "machine/substitute/computerStore.h"
#include "machine/substitute/storeRegistryRoot.h"
#include "machine/substitute/storeReadBatch.h"
#include "machine/substitute/storeWriteBatch.h"

namespace platform {

std::unique_ptr<registryRoot> connectRegistry(const machineTarget& target)
{
    std::shared_ptr<storeDatabase> store = computerStore(target);
    if (!store)
        return nullptr;
    return std::make_unique<storeRegistryRoot>(std::move(store));
}

std::unique_ptr<registryWriteBatch> beginRegistryWrites(const machineTarget& target)
{
    return std::make_unique<storeWriteBatch>(computerStore(target), target);
}

std::unique_ptr<registryReadBatch> beginRegistryReads(const machineTarget& target)
{
    bool locked = false;
    // `locked` lets the batch tell a store that is busy from one that is absent.
    std::shared_ptr<storeDatabase> store = computerStore(target, &locked);
    return std::make_unique<storeReadBatch>(std::move(store), target, locked);
}

}  // namespace platform
