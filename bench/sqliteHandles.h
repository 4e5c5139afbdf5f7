#pragma once

#include <QByteArray>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Owning handles for the raw SQLite calls of the workload and the floor, which use nothing of the panel.
struct sqliteCloser {
    void operator()(sqlite3* db) const;
};
struct sqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using sqliteDatabase = std::unique_ptr<sqlite3, sqliteCloser>;
using sqliteQuery = std::unique_ptr<sqlite3_stmt, sqliteFinalizer>;

// Null when the file cannot be opened (or created, when `create` is true).
sqliteDatabase openDatabase(const QByteArray& path, bool create);
// Null when the statement does not compile.
sqliteQuery prepareQuery(sqlite3* db, const char* sql);
bool executeSql(sqlite3* db, const char* sql);
