#pragma once

#include "machine/platformRegistry.h"


class storeDatabase;

// The registry writes of one save as one transaction of the computer's store; rolled back unless
// committed. Without a reachable store there is nothing to group and committing succeeds.
class storeWriteBatch : public platform::registryWriteBatch {
public:
    // The target keeps this store while the batch lives.
    storeWriteBatch(std::shared_ptr<storeDatabase> database, machineTarget target);
    ~storeWriteBatch() override;
    storeWriteBatch(const storeWriteBatch&) = delete;
    storeWriteBatch& operator=(const storeWriteBatch&) = delete;

    bool commit() override;

private:
    std::shared_ptr<storeDatabase> store;
    machineTarget target;
    bool begun = false;
};
