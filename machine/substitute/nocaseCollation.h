#pragma once

struct sqlite3;

// SQLite's NOCASE order, computed eight bytes at a time where the texts agree: the store's keys and
// value names all sit under one long adapter key, and every lookup, insert and range end in the
// store's indexes compares that key in full. Same results as SQLite's own function for any bytes.
int nocaseCompare(void* unused, int leftSize, const void* left, int rightSize, const void* right);

// Puts nocaseCompare in the place of NOCASE on `db`, before any statement is prepared; where SQLite
// refuses, the built-in one, which orders alike, stays.
void useFastNocase(sqlite3* db);
