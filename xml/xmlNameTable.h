#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <string_view>
#include <vector>

// The names of one document, each held once, by index: as written (UTF-8) and as a QString. Found
// by a hash of their bytes, so that a configuration file naming each of thousands of elements
// differently adds each name in constant time.
class xmlNameTable {
public:
    // The index of `name`, added when it is new.
    int add(QByteArrayView name);
    // The index of `name`; -1 when the table does not hold it.
    int find(QByteArrayView name) const;
    const QString& text(int index) const { return texts[std::size_t(index)]; }
    std::string_view bytes(int index) const { return written[std::size_t(index)]; }

private:
    // The bucket of `name` in `buckets`: the one holding its index, or the empty one where it belongs.
    std::size_t bucketOf(QByteArrayView name, std::size_t hash) const;
    // A copy of the bytes in storage that stays where it is as the table grows.
    std::string_view keep(QByteArrayView name);

    std::vector<QString> texts;
    std::vector<std::string_view> written;
    std::vector<int> buckets;  // indexes by hash, -1 for none; a power of two, at most half full
    std::vector<std::unique_ptr<char[]>> blocks;  // the bytes of the names
    char* block = nullptr;                        // the block being filled
    std::size_t blockUsed = 0;
};
