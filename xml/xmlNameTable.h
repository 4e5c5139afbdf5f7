#pragma once

#include "xml/pooledTexts.h"
#include "xml/sameBytes.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

// The names of one document, each held once, by index: as written (UTF-8) and as a QString. Found
// by a hash of their bytes, so that a configuration file naming each of thousands of elements
// differently adds each name in constant time; a name seen shortly before is found without one,
// as a description repeats a handful of names.
class xmlNameTable {
public:
    // The index of `name`, added when it is new.
    int add(QByteArrayView name)
    {
        recentName& recent = recentNames[slotOf(name)];
        if (recent.size == name.size() && sameBytes(recent.bytes, name.data(), std::size_t(name.size())))
            return recent.index;
        return addSeen(name, recent);
    }
    // The index of `name`; -1 when the table does not hold it.
    int find(QByteArrayView name) const;
    const QString& text(int index) const { return texts[std::size_t(index)]; }
    std::string_view bytes(int index) const { return written[std::size_t(index)]; }

private:
    static constexpr std::size_t recentCount = 256;
    // Recently seen names by a hash of their length and ends, with their bytes in the table.
    struct recentName {
        const char* bytes = nullptr;
        qsizetype size = -1;
        int index = -1;
    };
    static std::size_t slotOf(QByteArrayView name)
    {
        if (name.isEmpty())
            return 0;
        return (std::size_t(name.size()) * 31 + std::size_t(static_cast<unsigned char>(name.front())) * 7 +
                static_cast<unsigned char>(name.back())) %
               recentCount;
    }
    // add() for a name not seen shortly before: `recent` is its place among those seen.
    int addSeen(QByteArrayView name, recentName& recent);
    // The bucket of `name` in `buckets`: the one holding its index, or the empty one where it belongs.
    std::size_t bucketOf(QByteArrayView name, std::size_t hash) const;
    // A copy of the bytes in storage that stays where it is as the table grows.
    std::string_view keep(QByteArrayView name);
    // The name as a QString: an ASCII name in the pool (a configuration file names thousands of
    // elements differently), any other decoded in storage of its own.
    QString textOf(QByteArrayView name);

    pooledTexts pool;
    std::vector<QString> texts;
    std::vector<std::string_view> written;
    std::vector<int> buckets;  // indexes by hash, -1 for none; a power of two, at most half full
    std::vector<std::unique_ptr<char[]>> blocks;  // the bytes of the names
    char* block = nullptr;                        // the block being filled
    std::size_t blockUsed = 0;
    std::array<recentName, recentCount> recentNames;
};
