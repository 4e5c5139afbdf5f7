#pragma once

#include "machine/substitute/foldedValueTable.h"
#include "machine/substitute/sqliteConnection.h"
#include "machine/substitute/sqliteStatement.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
struct displayDeviceRecord;
struct valueQuery;
class valueSink;
}

// The registry.db of one computer of the machine store: its registry keys and values, and the
// display devices of the local computer.
class storeDatabase {
public:
    // Null when the file is missing, cannot be opened, is locked past the wait, or is no store.
    // A lock held by another connection is waited for at most `busyMilliseconds`.
    // `locked`, when given, tells whether the failure was a lock held past the wait.
    static std::unique_ptr<storeDatabase> open(const std::string& path, int busyMilliseconds, bool* locked = nullptr);
    ~storeDatabase();

    // The key's path as stored, when the key exists (paths compare ignoring ASCII letter case).
    bool findKey(const std::string& keyPath, std::string& storedPath);
    // False when the value is missing or its data does not fit `size` bytes.
    bool readValue(const std::string& keyPath, const std::string& valueName, unsigned char* buffer,
                   uint32_t size, uint32_t* filled);
    // Each value of `queries` that readValue would read into the query's size, handed to `sink` in
    // order; the key's values are read in one query (the snapshot's, when one lasts).
    void readValues(const std::string& keyPath, const std::vector<platform::valueQuery>& queries,
                    platform::valueSink& sink);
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

    // Between these, keys once found stay found and each key's values come from one query made at
    // its first read: a load reads thousands of values, and every statement on its own takes and
    // drops the file lock. A write under a key reads that key anew. A save's transaction uses it
    // too: while it holds the write lock, no key it found can go away.
    // A query of the snapshot that fails (the store locked past the wait) fails every later read of
    // it at once: a load then waits once, not once per value.
    // The key values a snapshot read are kept when it ends, and the next snapshot takes them over
    // while the store tells that no other connection has changed the file since (its data
    // version): a save reads the values the load read just before, to see what another program
    // changed. A write on this connection lets them go.
    void beginReadSnapshot();
    void endReadSnapshot();
    bool snapshotRefused() const;

private:
    struct readSnapshot;

    explicit storeDatabase(sqliteConnection opened);
    // The values of `keyPath` in the snapshot: those the last batch kept, when no other connection
    // wrote since, else read in one query when first asked for.
    const foldedValueTable& snapshotValues(const std::string& keyPath);
    // Adds every value of `keyPath` to `values` in one query; false when the query failed.
    bool readKeyValues(const std::string& keyPath, foldedValueTable& values);
    // `values` as those of `keyPath` until a write under a key.
    const foldedValueTable& rememberedValues(const std::string& keyPath, const foldedValueTable& values);
    // At the snapshot's first query: the kept key values become the snapshot's when the file has
    // not changed since they were read. False when the store could not tell (locked past the wait).
    bool takeOverKeptValues();

    sqliteConnection connection;
    sqliteStatement keyLookup;
    sqliteStatement valueLookup;
    sqliteStatement valueWrite;
    // The same for a key found inside the save's transaction, which no other connection can remove.
    sqliteStatement heldKeyValueWrite;
    sqliteStatement deviceLookup;
    sqliteStatement keyValues;
    sqliteStatement dataVersion;
    bool writesBlocked = false;
    std::unique_ptr<readSnapshot> snapshot;
    // The key values of the last snapshot that wrote nothing and was refused nothing, by folded
    // path, and the data version before their first query.
    std::map<std::string, foldedValueTable> keptValues;
    int64_t keptVersion = -1;
};
