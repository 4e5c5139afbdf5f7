/*
 * Opens databases, prepares queries and runs statements through handles that release themselves,
 * reporting failure as null or false without the SQLite error text.
 */
#include "sqliteHandles.h"

#include <sqlite3.h>

// Closing is put off while statements remain, so a query may outlive its database handle.
void sqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void sqliteFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

sqliteDatabase openDatabase(const QByteArray& path, bool create)
{
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(path.constData(), &db, flags, nullptr);
    // SQLite can return a connection even when opening fails, so it is owned before the result is
    // checked and the reset closes it.
    sqliteDatabase opened(db);
    if (result != SQLITE_OK)
        opened.reset();
    return opened;
}

sqliteQuery prepareQuery(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return sqliteQuery(statement);
}

bool executeSql(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
