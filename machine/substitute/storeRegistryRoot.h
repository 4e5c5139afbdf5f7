#pragma once

#include "machine/platformRegistry.h"

class storeDatabase;

// HKEY_LOCAL_MACHINE of one computer of the machine store.
class storeRegistryRoot : public platform::registryRoot {
public:
    explicit storeRegistryRoot(std::shared_ptr<storeDatabase> database);
    std::unique_ptr<platform::registryKey> openKey(const std::string& keyPath, platform::keyAccess access) override;

private:
    std::shared_ptr<storeDatabase> store;
};
