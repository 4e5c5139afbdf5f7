#pragma once

#include "machine/substitute/sqliteConnection.h"
#include "machine/substitute/sqliteStatement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
struct displayDeviceRecord;
}

// The registry.db of one computer of the machine store: its registry keys and values, and the
// display devices of the local computer.
class storeDatabase {
public:
    // Null when the file is missing, cannot be opened, is locked past the wait, or is no store.
    static std::unique_ptr<storeDatabase> open(const std::string& path);

    // The key's path as stored, when the key exists (paths compare ignoring ASCII letter case).
    bool findKey(const std::string& keyPath, std::string& storedPath);
    // False when the value is missing or its data does not fit `size` bytes.
    bool readValue(const std::string& keyPath, const std::string& valueName, unsigned char* buffer,
                   uint32_t size, uint32_t* filled);
    // Creates or replaces a value of an existing key; never creates the key.
    bool writeValue(const std::string& keyPath, const std::string& valueName, uint32_t type,
                    const unsigned char* data, uint32_t size);
    bool readDisplayDevice(uint32_t number, platform::displayDeviceRecord& record);
    bool refusesWrites() const { return connection.isReadOnly(); }

    // One transaction for the writes of a save. When it cannot start, every write until
    // abandonWrites() fails at once instead of waiting for the lock again.
    bool beginWrites();
    bool commitWrites();
    void abandonWrites();

private:
    explicit storeDatabase(sqliteConnection opened);

    sqliteConnection connection;
    sqliteStatement keyLookup;
    sqliteStatement valueLookup;
    sqliteStatement valueWrite;
    sqliteStatement deviceLookup;
    bool writesBlocked = false;
};
