#pragma once

#include "machine/platformRegistry.h"

class storeDatabase;

// The registry writes of one save as one transaction of the computer's store; rolled back unless
// committed. Without a reachable store there is nothing to group and committing succeeds.
class storeWriteBatch : public platform::registryWriteBatch {
public:
    explicit storeWriteBatch(std::shared_ptr<storeDatabase> database);
    ~storeWriteBatch() override;
    storeWriteBatch(const storeWriteBatch&) = delete;
    storeWriteBatch& operator=(const storeWriteBatch&) = delete;

    bool commit() override;

private:
    std::shared_ptr<storeDatabase> store;
    bool begun = false;
};
