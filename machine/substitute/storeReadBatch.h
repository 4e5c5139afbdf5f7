#pragma once

#include "machine/platformRegistry.h"

#include <optional>
#include <string>

class storeDatabase;

// The reads of one load from the computer's store as it was found when they began, without
// looking for the store on disk again per value.
class storeReadBatch : public platform::registryReadBatch {
public:
    // `computer` (null for the local one) keeps this store while the batch lives.
    storeReadBatch(std::shared_ptr<storeDatabase> database, const char* computer);
    ~storeReadBatch() override;
    storeReadBatch(const storeReadBatch&) = delete;
    storeReadBatch& operator=(const storeReadBatch&) = delete;

private:
    const char* computerName() const { return computer ? computer->c_str() : nullptr; }

    std::shared_ptr<storeDatabase> store;
    std::optional<std::string> computer;
};
