#include "machine/platformRegistry.h"

#include "machine/substitute/computerStore.h"
#include "machine/substitute/storeRegistryRoot.h"
#include "machine/substitute/storeReadBatch.h"
#include "machine/substitute/storeWriteBatch.h"

namespace platform {

std::unique_ptr<registryRoot> connectRegistry(const char* computer)
{
    std::shared_ptr<storeDatabase> store = computerStore(computer);
    if (!store)
        return nullptr;
    return std::make_unique<storeRegistryRoot>(std::move(store));
}

std::unique_ptr<registryWriteBatch> beginRegistryWrites(const char* computer)
{
    return std::make_unique<storeWriteBatch>(computerStore(computer), computer);
}

std::unique_ptr<registryReadBatch> beginRegistryReads(const char* computer)
{
    return std::make_unique<storeReadBatch>(computerStore(computer), computer);
}

}  // namespace platform
