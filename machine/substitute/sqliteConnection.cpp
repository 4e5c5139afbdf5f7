/*
 * Opens a database with the wait and collation its statements rely on, and owns the handle until
 * it is closed.
 */
#include "machine/substitute/sqliteConnection.h"

#include "machine/substitute/nocaseCollation.h"

#include <sqlite3.h>

void sqliteConnection::closer::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

sqliteConnection::sqliteConnection(const std::string& path, openMode mode, int busyMilliseconds)
{
    // Each connection is used by one thread only, so SQLite's own locking of it would only cost.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == openMode::createFile ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is owned before the result is
    // looked at and the early return still closes it.
    std::unique_ptr<sqlite3, closer> opened(db);
    if (result != SQLITE_OK)
        return;
    sqlite3_busy_timeout(db, busyMilliseconds);
    useFastNocase(db);
    connection = std::move(opened);
}

bool sqliteConnection::isReadOnly() const
{
    return sqlite3_db_readonly(connection.get(), "main") != 0;
}

bool sqliteConnection::execute(const char* sql)
{
    return sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int sqliteConnection::changes() const
{
    return sqlite3_changes(connection.get());
}

bool sqliteConnection::inTransaction() const
{
    // SQLite leaves autocommit off from BEGIN until COMMIT or ROLLBACK, its own rollback after
    // some errors included.
    return sqlite3_get_autocommit(connection.get()) == 0;
}
