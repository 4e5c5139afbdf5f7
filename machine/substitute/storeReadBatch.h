#pragma once

#include "machine/platformRegistry.h"


class storeDatabase;

// The reads of one load from the computer's store as it was found when they began, without
// looking for the store on disk again per value.
class storeReadBatch : public platform::registryReadBatch {
public:
    // The target keeps this store while the batch lives.
    // A store found locked at the start holds no store: every read fails at once.
    storeReadBatch(std::shared_ptr<storeDatabase> database, machineTarget target, bool locked);
    ~storeReadBatch() override;
    storeReadBatch(const storeReadBatch&) = delete;
    storeReadBatch& operator=(const storeReadBatch&) = delete;

    bool readsRefused() const override;

private:
    std::shared_ptr<storeDatabase> store;
    machineTarget target;
    bool lockedAtStart = false;
};
