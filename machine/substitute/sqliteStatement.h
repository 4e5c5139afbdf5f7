#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, finalized when the object dies. Parameters and columns count as SQLite
// counts them: parameters from 1, columns from 0.
class sqliteStatement {
public:
    sqliteStatement(sqlite3* db, const char* sql);

    bool isPrepared() const { return statement != nullptr; }

    // Texts and blobs are bound where they lie, not copied: they must stay as they are until reset().
    void bindText(int parameter, const std::string& text);
    void bindInteger(int parameter, int64_t value);
    void bindBlob(int parameter, const unsigned char* data, uint32_t size);

    // True while a row is at hand; false at the end or on an error (see failed()).
    bool nextRow();
    // The last step ended with an error (busy, read-only, corrupt, constraint).
    bool failed() const { return stepFailed; }
    int64_t integerColumn(int column) const;
    std::string textColumn(int column) const;
    // The same where SQLite keeps it: valid until the next step, reset or conversion of the column.
    std::string_view textView(int column) const;
    const unsigned char* blobColumn(int column) const;
    uint32_t columnBytes(int column) const;

    // Ends the current use: releases its locks and clears the bindings.
    void reset();

private:
    struct finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, finalizer> statement;
    bool stepFailed = false;
};
