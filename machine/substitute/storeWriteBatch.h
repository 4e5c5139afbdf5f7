#pragma once

#include "machine/platformRegistry.h"

#include <optional>
#include <string>

class storeDatabase;

// The registry writes of one save as one transaction of the computer's store; rolled back unless
// committed. Without a reachable store there is nothing to group and committing succeeds.
class storeWriteBatch : public platform::registryWriteBatch {
public:
    // `computer` (null for the local one) keeps this store while the batch lives.
    storeWriteBatch(std::shared_ptr<storeDatabase> database, const char* computer);
    ~storeWriteBatch() override;
    storeWriteBatch(const storeWriteBatch&) = delete;
    storeWriteBatch& operator=(const storeWriteBatch&) = delete;

    bool commit() override;

private:
    const char* computerName() const { return computer ? computer->c_str() : nullptr; }

    std::shared_ptr<storeDatabase> store;
    std::optional<std::string> computer;
    bool begun = false;
};
