#include "machine/substitute/nocaseCollation.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

bool holdsZeroByte(uint64_t word)
{
    return ((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) != 0;
}

}  // namespace

int nocaseCompare(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    // As SQLite's: a missing text orders before a present one; two missing ones by their sizes.
    if (!left)
        return right ? -1 : leftSize - rightSize;
    if (!right)
        return 1;
    const auto* a = static_cast<const unsigned char*>(left);
    const auto* b = static_cast<const unsigned char*>(right);
    int remaining = std::min(leftSize, rightSize);
    // Equal bytes compare equal folded as well, whatever zero bytes they hold: the common case, as
    // every row of a key holds the same key path.
    if (std::memcmp(a, b, std::size_t(remaining)) == 0)
        return leftSize - rightSize;
    // Equal words without a zero byte compare equal folded as well; the bytes after a zero in the
    // first text do not count, as in SQLite's comparison.
    while (remaining >= 8) {
        uint64_t x = 0;
        uint64_t y = 0;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y || holdsZeroByte(x))
            break;
        a += 8;
        b += 8;
        remaining -= 8;
    }
    while (remaining > 0 && *a != 0 && nocaseFolded(*a) == nocaseFolded(*b)) {
        ++a;
        ++b;
        --remaining;
    }
    const int difference = remaining > 0 ? int(nocaseFolded(*a)) - int(nocaseFolded(*b)) : 0;
    return difference != 0 ? difference : leftSize - rightSize;
}

void useFastNocase(sqlite3* db)
{
    sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, nocaseCompare);
}
