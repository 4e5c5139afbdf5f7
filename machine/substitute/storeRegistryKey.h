#pragma once

#include "machine/platformRegistry.h"

class storeDatabase;

// An opened key of the machine store; it does only what its access right allows.
class storeRegistryKey : public platform::registryKey {
public:
    storeRegistryKey(std::shared_ptr<storeDatabase> database, std::string path, platform::keyAccess access);

    bool queryValue(const std::string& valueName, unsigned char* buffer, uint32_t size, uint32_t* filled) override;
    void queryValues(const std::vector<platform::valueQuery>& queries, platform::valueSink& sink) override;
    bool setValue(const std::string& valueName, uint32_t type, const unsigned char* data, uint32_t size) override;

private:
    std::shared_ptr<storeDatabase> store;
    std::string keyPath;
    platform::keyAccess right;
};
