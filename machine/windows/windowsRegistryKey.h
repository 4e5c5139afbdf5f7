#pragma once

#include "machine/platformRegistry.h"
#include "machine/windows/win32Handles.h"

// A registry key opened with one access right; closed when the object goes.
class windowsRegistryKey final : public platform::registryKey {
public:
    explicit windowsRegistryKey(ownedRegistryKey opened);

    bool queryValue(const std::string& valueName, unsigned char* buffer, uint32_t size, uint32_t* filled) override;
    void queryValues(const std::vector<platform::valueQuery>& queries, platform::valueSink& sink) override;
    bool setValue(const std::string& valueName, uint32_t type, const unsigned char* data, uint32_t size) override;

private:
    ownedRegistryKey key;
};
