#include "machine/platformRegistry.h"

#include "machine/windows/windowsRegistryRoot.h"

namespace platform {

namespace {

// Every set is in the registry once RegSetValueExA has returned; Windows offers no grouping here.
class immediateWrites final : public registryWriteBatch {
public:
    bool commit() override { return true; }
};

}  // namespace

std::unique_ptr<registryRoot> connectRegistry(const char* computer)
{
    if (!computer)
        return std::make_unique<windowsRegistryRoot>(nullptr);
    HKEY connection = nullptr;
    if (RegConnectRegistryA(computer, HKEY_LOCAL_MACHINE, &connection) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<windowsRegistryRoot>(ownedRegistryKey(connection));
}

std::unique_ptr<registryWriteBatch> beginRegistryWrites(const char*)
{
    return std::make_unique<immediateWrites>();
}

}  // namespace platform
