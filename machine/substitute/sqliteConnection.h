#pragma once

#include <memory>
#include <string>

struct sqlite3;

// One open SQLite database, closed when the object dies; used by one thread, and comparing NOCASE
// with nocaseCompare.
class sqliteConnection {
public:
    enum class openMode { existingFile, createFile };

    // Opens `path` for reading and writing (reading only when the file refuses writes); check
    // isOpen(). Waits at most `busyMilliseconds` for a lock held by another connection.
    sqliteConnection(const std::string& path, openMode mode, int busyMilliseconds);

    bool isOpen() const { return connection != nullptr; }
    bool isReadOnly() const;
    sqlite3* handle() const { return connection.get(); }
    // Runs statements that return no rows.
    bool execute(const char* sql);
    // Rows changed by the last insert, update or delete.
    int changes() const;
    bool inTransaction() const;

private:
    struct closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, closer> connection;
};
