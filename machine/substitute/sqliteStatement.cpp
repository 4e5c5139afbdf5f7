/*
 * Carries one prepared statement through its cycle: bind the parameters, step through the rows,
 * read the columns, reset for the next use. Bound texts and blobs stay in the caller's memory and
 * column views in SQLite's, so neither may be used past its step of the cycle.
 */
#include "machine/substitute/sqliteStatement.h"

#include <sqlite3.h>

void sqliteStatement::finalizer::operator()(sqlite3_stmt* prepared) const
{
    sqlite3_finalize(prepared);
}

sqliteStatement::sqliteStatement(sqlite3* db, const char* sql)
{
    sqlite3_stmt* prepared = nullptr;
    // A refused statement leaves the member null, which isPrepared() reports.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) == SQLITE_OK)
        statement.reset(prepared);
    else
        sqlite3_finalize(prepared);
}

void sqliteStatement::bindText(int parameter, const std::string& text)
{
    sqlite3_bind_text(statement.get(), parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void sqliteStatement::bindInteger(int parameter, int64_t value)
{
    sqlite3_bind_int64(statement.get(), parameter, value);
}

void sqliteStatement::bindBlob(int parameter, const unsigned char* data, uint32_t size)
{
    sqlite3_bind_blob(statement.get(), parameter, data, static_cast<int>(size), SQLITE_STATIC);
}

bool sqliteStatement::nextRow()
{
    const int result = sqlite3_step(statement.get());
    // An insert or update that completes ends with SQLITE_DONE, so nextRow() is false for it too
    // and only failed() tells it from an error.
    stepFailed = result != SQLITE_ROW && result != SQLITE_DONE;
    return result == SQLITE_ROW;
}

int64_t sqliteStatement::integerColumn(int column) const
{
    return sqlite3_column_int64(statement.get(), column);
}

std::string sqliteStatement::textColumn(int column) const { return std::string(textView(column)); }

std::string_view sqliteStatement::textView(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    // The text is fetched before its size, since fetching may convert the value and change its
    // byte count; NULL becomes an empty view.
    return text ? std::string_view(text, columnBytes(column)) : std::string_view();
}

const unsigned char* sqliteStatement::blobColumn(int column) const
{
    return static_cast<const unsigned char*>(sqlite3_column_blob(statement.get(), column));
}

uint32_t sqliteStatement::columnBytes(int column) const
{
    return static_cast<uint32_t>(sqlite3_column_bytes(statement.get(), column));
}

void sqliteStatement::reset()
{
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
}
