#include "machine/platformRegistry.h"

#include "machine/windows/windowsRegistryRoot.h"

namespace platform {

namespace {

// Every set is in the registry once RegSetValueExA has returned; Windows offers no grouping here.
class immediateWrites final : public registryWriteBatch {
public:
    bool commit() override { return true; }
};

// Each read connects and opens its key as it always does.
class immediateReads final : public registryReadBatch {
};

}  // namespace

std::unique_ptr<registryRoot> connectRegistry(const machineTarget& target)
{
    const char* computer = target.computerName();
    if (!computer)
        return std::make_unique<windowsRegistryRoot>(nullptr);
    HKEY connection = nullptr;
    if (RegConnectRegistryA(computer, HKEY_LOCAL_MACHINE, &connection) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<windowsRegistryRoot>(ownedRegistryKey(connection));
}

std::unique_ptr<registryWriteBatch> beginRegistryWrites(const machineTarget&)
{
    return std::make_unique<immediateWrites>();
}

std::unique_ptr<registryReadBatch> beginRegistryReads(const machineTarget&)
{
    return std::make_unique<immediateReads>();
}

}  // namespace platform
