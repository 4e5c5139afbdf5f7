/*
 * Gives each distinct name an index, under which its bytes and its QString lie in two parallel
 * vectors, with a hash table of indexes to find them by. A name that misses the recent slots goes
 * to addSeen, which searches, inserts if needed and refills the slot; find only searches and
 * changes nothing. The bytes lie in blocks that stay put, so views and recent slots remain good as
 * the vectors grow.
 */
#include "xml/xmlNameTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
// FNV-1a: a few instructions a byte, and names are short.
std::size_t hashOf(QByteArrayView name)
{
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    // The high half is folded in because bucketOf uses only the low bits.
    return std::size_t(hash ^ (hash >> 32));
}

QByteArrayView viewOf(std::string_view bytes) { return QByteArrayView(bytes.data(), qsizetype(bytes.size())); }

constexpr std::size_t namesPerBlock = 4096;  // bytes of names kept per block
}  // namespace

std::size_t xmlNameTable::bucketOf(QByteArrayView name, std::size_t hash) const
{
    // With 64 buckets the mask is 63, and a search past bucket 63 goes on at 0. The table must
    // have an empty bucket, or the search for an absent name would not end.
    const std::size_t mask = buckets.size() - 1;
    for (std::size_t bucket = hash & mask;; bucket = (bucket + 1) & mask) {
        const int index = buckets[bucket];
        if (index < 0)
            return bucket;
        if (viewOf(written[std::size_t(index)]) == name)
            return bucket;
    }
}

int xmlNameTable::find(QByteArrayView name) const
{
    return buckets.empty() ? -1 : buckets[bucketOf(name, hashOf(name))];
}

int xmlNameTable::addSeen(QByteArrayView name, recentName& recent)
{
    // At most half full, so that a search ends soon at an empty bucket.
    if (2 * (texts.size() + 1) > buckets.size()) {
        // The 33rd name makes 2 * 33 = 66 exceed 64 buckets, so the table grows to 128. The mask
        // changes with the size, so the indexes are all placed anew.
        std::vector<int> grown(std::max(std::size_t(64), 2 * buckets.size()), -1);
        buckets.swap(grown);
        for (std::size_t index = 0; index < written.size(); ++index) {
            const QByteArrayView known = viewOf(written[index]);
            buckets[bucketOf(known, hashOf(known))] = int(index);
        }
    }
    const std::size_t bucket = bucketOf(name, hashOf(name));
    int index = buckets[bucket];
    if (index < 0) {
        index = int(texts.size());
        texts.push_back(textOf(name));
        written.push_back(keep(name));
        buckets[bucket] = index;
    }
    const std::string_view kept = written[std::size_t(index)];
    // The slot points at the kept copy, since the caller's bytes may not last as long as the
    // table.
    recent = {kept.data(), qsizetype(kept.size()), index};
    return index;
}

std::string_view xmlNameTable::keep(QByteArrayView name)
{
    const std::size_t size = std::size_t(name.size());
    char* at = nullptr;
    // Above 512 bytes; the block being filled stays current, so its free room is still used by
    // later names.
    if (size > namesPerBlock / 8) {
        // A long name gets a block of its own.
        blocks.push_back(std::make_unique<char[]>(size));
        at = blocks.back().get();
    } else {
        if (!block || blockUsed + size > namesPerBlock) {
            blocks.push_back(std::make_unique<char[]>(namesPerBlock));
            block = blocks.back().get();
            blockUsed = 0;
        }
        at = block + blockUsed;
        blockUsed += size;
    }
    std::memcpy(at, name.data(), size);
    return std::string_view(at, size);
}

QString xmlNameTable::textOf(QByteArrayView name)
{
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii || name.isNull())
        return QString::fromUtf8(name);
    return pool.keptLatin1(name);
}
