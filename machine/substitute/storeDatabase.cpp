/*
 * Serves registry reads and writes from one SQLite file through statements that are prepared at
 * opening and reset after each use. Reads query the file directly or, between beginReadSnapshot()
 * and endReadSnapshot(), go through tables that take in a key's values together when first needed.
 * An ended snapshot can leave its tables to the next one, which accepts them only under an
 * unchanged data version. A write drops whatever it could make stale, and a transaction that could
 * not begin blocks writes until abandonWrites().
 */
#include "machine/substitute/storeDatabase.h"

#include "machine/platformDevices.h"
#include "machine/platformRegistry.h"
#include "machine/substitute/nocaseCollation.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

// Long enough for another panel's save, short enough that a stuck lock reads as a failure.

// Resets a statement when its use ends, so that no read lock outlives the call.
class statementUse {
public:
    explicit statementUse(sqliteStatement& used) : statement(used) {}
    ~statementUse() { statement.reset(); }
    statementUse(const statementUse&) = delete;
    statementUse& operator=(const statementUse&) = delete;

private:
    sqliteStatement& statement;
};

// Key paths and value names compare as SQLite's NOCASE does: ASCII letters without their case.
char foldedByte(char c) { return static_cast<char>(nocaseFolded(static_cast<unsigned char>(c))); }

std::string foldedCase(std::string text)
{
    for (char& c : text)
        c = foldedByte(c);
    return text;
}

// Keeps one byte for the terminator: a field of 32 takes at most 31 bytes of text. The rest is
// zeroed, so nothing the field held before remains.
template <std::size_t size>
void copyText(char (&field)[size], const std::string& text)
{
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, size - length);
}

}  // namespace

struct storeDatabase::readSnapshot {
    // Holds only keys that were found; a missing key is queried again each time.
    std::map<std::string, std::string> foundKeys;                          // folded path, stored path
    std::map<std::string, foldedValueTable> keyValues;  // folded path, values by name
    // The key path last read under, as asked for, and its values: reads come thousands per key.
    std::string lastPath;
    // Points into keyValues. Adding other keys leaves map entries in place, but erasing one does
    // not, so a write must clear this pointer.
    const foldedValueTable* lastValues = nullptr;
    bool refused = false;  // a query failed (locked past the wait): the rest fail at once
    int64_t version = -1;   // the data version before the first query; -1 before it
    bool wrote = false;     // a write went through this connection while the snapshot lasted
};

std::unique_ptr<storeDatabase> storeDatabase::open(const std::string& path, int busyMilliseconds, bool* locked)
{
    sqliteConnection connection(path, sqliteConnection::openMode::existingFile, busyMilliseconds);
    if (!connection.isOpen())
        return nullptr;
    // Reading the schema waits once for another program's lock; every statement prepared below would
    // wait for it again.
    if (!connection.execute("PRAGMA synchronous = FULL") || !connection.execute("SELECT 1 FROM registry_key LIMIT 0")) {
        // A missing registry_key table fails the query above as well, but not with SQLITE_BUSY,
        // which tells a file that is no store from a locked one. The code is read while the
        // connection is still open.
        if (locked)
            *locked = sqlite3_errcode(connection.handle()) == SQLITE_BUSY;
        return nullptr;
    }
    std::unique_ptr<storeDatabase> store(new storeDatabase(std::move(connection)));
    const bool prepared = store->keyLookup.isPrepared() && store->valueLookup.isPrepared()
        && store->valueWrite.isPrepared() && store->heldKeyValueWrite.isPrepared()
        && store->deviceLookup.isPrepared() && store->keyValues.isPrepared() && store->dataVersion.isPrepared();
    if (!prepared) {
        // Preparing reads the schema, which another program's exclusive lock withholds.
        if (locked)
            *locked = sqlite3_errcode(store->connection.handle()) == SQLITE_BUSY;
        return nullptr;
    }
    return store;
}

// The connection is declared before the statements, so it exists when they are prepared and
// outlives them. valueWrite takes the path from the registry_key row: without such a row the
// SELECT yields nothing and nothing is inserted. heldKeyValueWrite skips that search and inserts
// the path as it is given.
storeDatabase::storeDatabase(sqliteConnection opened)
    : connection(std::move(opened)),
      keyLookup(connection.handle(), "SELECT path FROM registry_key WHERE path = ?1"),
      valueLookup(connection.handle(), "SELECT data FROM registry_value WHERE key = ?1 AND name = ?2"),
      valueWrite(connection.handle(),
                 "INSERT INTO registry_value (key, name, type, data) "
                 "SELECT path, ?2, ?3, ?4 FROM registry_key WHERE path = ?1 "
                 "ON CONFLICT (key, name) DO UPDATE SET type = excluded.type, data = excluded.data"),
      heldKeyValueWrite(connection.handle(),
                        "INSERT INTO registry_value (key, name, type, data) VALUES (?1, ?2, ?3, ?4) "
                        "ON CONFLICT (key, name) DO UPDATE SET type = excluded.type, data = excluded.data"),
      deviceLookup(connection.handle(),
                   "SELECT name, description, flags, key FROM display_device WHERE number = ?1"),
      keyValues(connection.handle(), "SELECT name, data FROM registry_value WHERE key = ?1 ORDER BY name"),
      dataVersion(connection.handle(), "PRAGMA data_version")
{
}

// Defined here because deleting the snapshot needs the complete readSnapshot type.
storeDatabase::~storeDatabase() = default;

bool storeDatabase::findKey(const std::string& keyPath, std::string& storedPath)
{
    if (snapshot && snapshot->refused)
        return false;
    if (snapshot) {
        // Keys are filed by folded path, so a path asked for as "Video\Card" and later as
        // "VIDEO\card" is queried once.
        const auto found = snapshot->foundKeys.find(foldedCase(keyPath));
        if (found != snapshot->foundKeys.end()) {
            storedPath = found->second;
            return true;
        }
    }
    statementUse use(keyLookup);
    keyLookup.bindText(1, keyPath);
    if (!keyLookup.nextRow()) {
        // No row without an error only means that the key is missing; an error refuses the whole
        // snapshot.
        if (snapshot && keyLookup.failed())
            snapshot->refused = true;
        return false;
    }
    storedPath = keyLookup.textColumn(0);
    if (snapshot)
        snapshot->foundKeys[foldedCase(keyPath)] = storedPath;
    return true;
}

bool storeDatabase::readValue(const std::string& keyPath, const std::string& valueName, unsigned char* buffer,
                              uint32_t size, uint32_t* filled)
{
    if (snapshot) {
        if (snapshot->refused)
            return false;
        std::string_view found;
        // A value larger than the buffer counts as not read and leaves `filled` untouched: 8 bytes
        // fit a size of 8, 9 do not.
        if (!snapshotValues(keyPath).find(valueName, found) || found.size() > size)
            return false;
        std::memcpy(buffer, found.data(), found.size());
        *filled = static_cast<uint32_t>(found.size());
        return true;
    }
    statementUse use(valueLookup);
    valueLookup.bindText(1, keyPath);
    valueLookup.bindText(2, valueName);
    if (!valueLookup.nextRow())
        return false;
    const uint32_t bytes = valueLookup.columnBytes(0);
    if (bytes > size)
        return false;
    // SQLite gives a null pointer for an empty blob, so an empty value skips the copy and still
    // succeeds with zero bytes.
    if (bytes > 0)
        std::memcpy(buffer, valueLookup.blobColumn(0), bytes);
    *filled = bytes;
    return true;
}

void storeDatabase::readValues(const std::string& keyPath, const std::vector<platform::valueQuery>& queries,
                               platform::valueSink& sink)
{
    foldedValueTable read;
    if (snapshot && snapshot->refused)
        return;
    if (!snapshot && !readKeyValues(keyPath, read))
        return;
    // Outside a snapshot the values lie in the local table, which ends with this call, so the sink
    // must use or copy the bytes while it is called.
    const foldedValueTable& values = snapshot ? snapshotValues(keyPath) : read;
    for (std::size_t index = 0; index < queries.size(); ++index) {
        std::string_view found;
        if (values.find(*queries[index].name, found) && found.size() <= queries[index].size)
            sink.found(index, reinterpret_cast<const unsigned char*>(found.data()), uint32_t(found.size()));
    }
}

bool storeDatabase::writeValue(const std::string& keyPath, const std::string& valueName, uint32_t type,
                               const unsigned char* data, uint32_t size)
{
    if (writesBlocked)
        return false;
    // SQLite's data version does not move for this connection's own commits, so the kept values
    // would still look current after this write. They go before it runs, whether or not it
    // succeeds.
    keptValues.clear();
    keptVersion = -1;
    if (snapshot) {
        // For the same reason endReadSnapshot() will not keep the tables of this snapshot.
        snapshot->wrote = true;
        if (!snapshot->keyValues.empty()) {
            snapshot->keyValues.erase(foldedCase(keyPath));
            // It may point to the table just erased; the next read searches by folded path again.
            snapshot->lastValues = nullptr;
        }
    }
    // Inside the save's transaction a key found stays: no other connection can write until it ends.
    // Outside it, the key is looked for again by the statement itself, so a vanished key takes no value.
    sqliteStatement& statement = connection.inTransaction() ? heldKeyValueWrite : valueWrite;
    statementUse use(statement);
    statement.bindText(1, keyPath);
    statement.bindText(2, valueName);
    statement.bindInteger(3, type);
    statement.bindBlob(4, data, size);
    statement.nextRow();
    // For a missing key valueWrite runs without an error but inserts no row, so the change count
    // has to confirm the write.
    return !statement.failed() && connection.changes() > 0;
}

bool storeDatabase::readDisplayDevice(uint32_t number, platform::displayDeviceRecord& record)
{
    statementUse use(deviceLookup);
    deviceLookup.bindInteger(1, number);
    if (!deviceLookup.nextRow())
        return false;
    copyText(record.name, deviceLookup.textColumn(0));
    copyText(record.description, deviceLookup.textColumn(1));
    record.flags = static_cast<uint32_t>(deviceLookup.integerColumn(2));
    // The query supplies no id, so the field is emptied rather than left with what the caller had
    // in it.
    copyText(record.id, std::string());
    copyText(record.key, deviceLookup.textColumn(3));
    return true;
}

bool storeDatabase::beginWrites()
{
    // IMMEDIATE takes the write lock now, so the wait for another writer happens here and not at
    // the first write.
    writesBlocked = !connection.execute("BEGIN IMMEDIATE");
    return !writesBlocked;
}

bool storeDatabase::commitWrites()
{
    // A COMMIT refused because of a lock leaves the transaction open; abandonWrites() then ends
    // it.
    return !writesBlocked && connection.execute("COMMIT");
}

void storeDatabase::abandonWrites()
{
    // After a successful commit no transaction is open, so calling this then only clears the
    // block.
    if (!writesBlocked && connection.inTransaction())
        connection.execute("ROLLBACK");
    writesBlocked = false;
}

// Snapshots do not nest: one still running is replaced and its tables are dropped, not kept.
void storeDatabase::beginReadSnapshot() { snapshot = std::make_unique<readSnapshot>(); }

void storeDatabase::endReadSnapshot()
{
    // A refused snapshot may hold incomplete tables. One that asked for no values still has
    // version -1 and leaves the earlier kept values in place for the next.
    if (snapshot && !snapshot->refused && !snapshot->wrote && snapshot->version >= 0) {
        keptValues = std::move(snapshot->keyValues);
        keptVersion = snapshot->version;
    }
    snapshot.reset();
}

bool storeDatabase::snapshotRefused() const { return snapshot && snapshot->refused; }

const foldedValueTable& storeDatabase::snapshotValues(const std::string& keyPath)
{
    if (snapshot->lastValues && snapshot->lastPath == keyPath)
        return *snapshot->lastValues;
    const std::string folded = foldedCase(keyPath);
    const auto cached = snapshot->keyValues.find(folded);
    if (cached != snapshot->keyValues.end())
        return rememberedValues(keyPath, cached->second);
    // The version is read before any values. If another program commits in between, the tables are
    // newer than their version says, and the next snapshot merely reads them again; the other
    // order could pass old values off as current.
    if (snapshot->version < 0) {
        const bool told = takeOverKeptValues();
        const auto taken = snapshot->keyValues.find(folded);
        if (taken != snapshot->keyValues.end())
            return rememberedValues(keyPath, taken->second);
        if (!told) {
            snapshot->refused = true;
            // The caller needs a table to refer to, so an empty one is entered for the key.
            return rememberedValues(keyPath, snapshot->keyValues[folded]);
        }
    }
    foldedValueTable& values = snapshot->keyValues[folded];
    if (!readKeyValues(keyPath, values))
        snapshot->refused = true;
    return rememberedValues(keyPath, values);
}

bool storeDatabase::readKeyValues(const std::string& keyPath, foldedValueTable& values)
{
    statementUse use(keyValues);
    keyValues.bindText(1, keyPath);
    while (keyValues.nextRow()) {
        const auto* data = reinterpret_cast<const char*>(keyValues.blobColumn(1));
        const std::string_view name = keyValues.textView(0);
        // Both views last only until the next step, so the table has to take them in here. A value
        // without data is added as empty and is thus still found, unlike a missing one.
        values.add(name, data ? std::string_view(data, keyValues.columnBytes(1)) : std::string_view());
    }
    return !keyValues.failed();
}

const foldedValueTable& storeDatabase::rememberedValues(const std::string& keyPath, const foldedValueTable& values)
{
    snapshot->lastPath = keyPath;
    snapshot->lastValues = &values;
    return values;
}

bool storeDatabase::takeOverKeptValues()
{
    // The kept values are offered once: they leave the members before the query, whatever it
    // answers. Kept at version 7, they are taken over if the store still says 7; if it says 8,
    // they are dropped and each key is read anew when asked for.
    std::map<std::string, foldedValueTable> kept = std::move(keptValues);
    const int64_t keptAt = keptVersion;
    keptValues.clear();
    keptVersion = -1;
    statementUse use(dataVersion);
    if (!dataVersion.nextRow())
        return false;
    snapshot->version = dataVersion.integerColumn(0);
    if (snapshot->version == keptAt)
        snapshot->keyValues = std::move(kept);
    return true;
}
