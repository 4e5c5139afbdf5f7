#pragma once

#include "machine/machineTarget.h"
#include "machine/registryTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The platform's registry reduced to what the panel needs: 8-bit text in and out, and every
// handle closed by the object that owns it. One implementation per platform.
namespace platform {

enum class keyAccess { queryValue, setValue };

// One value of a key that queryValues asks for: its name, and the room its data may take.
struct valueQuery {
    const std::string* name;
    uint32_t size;
};

// Takes the values queryValues read: the index of the query and the bytes filled, valid during the call.
class valueSink {
public:
    virtual void found(std::size_t query, const unsigned char* data, uint32_t filled) = 0;

protected:
    ~valueSink() = default;
};

// An opened key.
class registryKey {
public:
    virtual ~registryKey() = default;
    // Reads `valueName` into `buffer` of `size` bytes; false when the value is missing or its data
    // does not fit. `filled` receives the number of bytes written into the buffer.
    virtual bool queryValue(const std::string& valueName, unsigned char* buffer, uint32_t size,
                            uint32_t* filled) = 0;
    // Reads every value of `queries` as queryValue reads each into a buffer of the query's size,
    // and hands each one read to `sink`, in the order asked: a load reads thousands of values of
    // one key, which the platform may then read in one go rather than one by one.
    virtual void queryValues(const std::vector<valueQuery>& queries, valueSink& sink) = 0;
    virtual bool setValue(const std::string& valueName, uint32_t type, const unsigned char* data,
                          uint32_t size) = 0;
};

// HKEY_LOCAL_MACHINE of one computer.
class registryRoot {
public:
    virtual ~registryRoot() = default;
    // Opens `keyPath` (relative, backslash-separated) with exactly the requested right; null when
    // the key is missing or the right is not granted. Never creates a key.
    virtual std::unique_ptr<registryKey> openKey(const std::string& keyPath, keyAccess access) = 0;
};

// HKEY_LOCAL_MACHINE of the target's computer; null when the computer cannot be reached.
std::unique_ptr<registryRoot> connectRegistry(const machineTarget& target);

// Groups the registry writes of one save where the platform can: all or nothing, and durable once
// commit() has returned true. Dropping it without commit() abandons the writes where it can.
class registryWriteBatch {
public:
    virtual ~registryWriteBatch() = default;
    virtual bool commit() = 0;
};
std::unique_ptr<registryWriteBatch> beginRegistryWrites(const machineTarget& target);

// Keeps the registry of a computer at hand while many of its values are read, as loading does,
// where the platform would otherwise reach for it anew per value; the values of a key may then
// show the registry as it was at the first read under that key. Dropping it lets go.
class registryReadBatch {
public:
    virtual ~registryReadBatch() = default;
    // The registry was there but refused its reads (held locked by another program past the wait);
    // every read of the batch after the first refusal then failed at once.
    virtual bool readsRefused() const { return false; }
};
std::unique_ptr<registryReadBatch> beginRegistryReads(const machineTarget& target);

}  // namespace platform
