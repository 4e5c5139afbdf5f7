#pragma once

struct sqlite3;

// ASCII letters to lower case, every other byte as it is: SQLite's folding for NOCASE.
inline unsigned char nocaseFolded(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// SQLite's NOCASE order, equal bytes told by one memcmp and the rest compared eight bytes at a time:
// the store's value names all sit under one long adapter key, and every lookup, insert and range
// end in the store's index compares that key in full. Same results as SQLite's own for any bytes.
int nocaseCompare(void* unused, int leftSize, const void* left, int rightSize, const void* right);

// Puts nocaseCompare in the place of NOCASE on `db`, before any statement is prepared; where SQLite
// refuses, the built-in one, which orders alike, stays.
void useFastNocase(sqlite3* db);
