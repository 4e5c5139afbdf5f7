/*
 * Passes a request on to the store only when the key was opened with the matching right, so a key
 * opened for reading refuses writes, and one opened for writing refuses reads, without touching
 * the database.
 */
#include "machine/substitute/storeRegistryKey.h"

#include "machine/substitute/storeDatabase.h"

storeRegistryKey::storeRegistryKey(std::shared_ptr<storeDatabase> database, std::string path,
                                   platform::keyAccess access)
    : store(std::move(database)), keyPath(std::move(path)), right(access)
{
}

bool storeRegistryKey::queryValue(const std::string& valueName, unsigned char* buffer, uint32_t size,
                                  uint32_t* filled)
{
    return right == platform::keyAccess::queryValue && store->readValue(keyPath, valueName, buffer, size, filled);
}

void storeRegistryKey::queryValues(const std::vector<platform::valueQuery>& queries, platform::valueSink& sink)
{
    // Without the right the sink is not called, just as when no value is found.
    if (right == platform::keyAccess::queryValue)
        store->readValues(keyPath, queries, sink);
}

bool storeRegistryKey::setValue(const std::string& valueName, uint32_t type, const unsigned char* data,
                                uint32_t size)
{
    return right == platform::keyAccess::setValue && store->writeValue(keyPath, valueName, type, data, size);
}
