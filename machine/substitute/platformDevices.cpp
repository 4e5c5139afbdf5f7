/*
 * Answers display device and Windows folder queries from the local computer's part of the store,
 * even when the target names a remote one: both functions drop the computer first, and fail when
 * its store cannot be opened.
 */
#include "machine/platformDevices.h"

#include "machine/platformRegistry.h"
#include "machine/substitute/computerStore.h"
#include "machine/substitute/storeDatabase.h"

#include <cstring>

namespace platform {

bool displayDevice(const machineTarget& target, uint32_t number, displayDeviceRecord& record)
{
    const std::shared_ptr<storeDatabase> store = computerStore(localComputerOf(target));
    return store && store->readDisplayDevice(number, record);
}

bool systemWindowsDirectory(const machineTarget& target, std::string& folder)
{
    // The buffer the Windows call is given: a longer folder does not fit.
    constexpr uint32_t folderBufferSize = 261;
    const auto root = connectRegistry(localComputerOf(target));
    // A failed connection leaves the key null too, so one test below covers connection, key and
    // query.
    const auto key = root ? root->openKey("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", keyAccess::queryValue)
                          : nullptr;
    char buffer[folderBufferSize] = {};
    uint32_t filled = 0;
    if (!key || !key->queryValue("SystemRoot", reinterpret_cast<unsigned char*>(buffer), folderBufferSize, &filled))
        return false;
    // Bounded by the filled size, so text stored without a closing zero still works.
    const std::size_t length = strnlen(buffer, filled);
    if (length == 0)
        return false;
    folder.assign(buffer, length);
    return true;
}

}  // namespace platform
