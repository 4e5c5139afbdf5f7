#pragma once

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_set>

// The attribute names of one start tag, to find a repeated one. A few are compared one by one; past
// that a hash set takes over, so that a tag with a great many attributes is checked in linear time.
// Kept from tag to tag and cleared, as the reader reads a great many tags.
class attributeNameSet {
public:
    void clear()
    {
        count = 0;
        if (!hashed.empty())
            hashed.clear();
    }

    // False when `name` was added before.
    bool addNew(QByteArrayView name)
    {
        const std::string_view key(name.data(), std::size_t(name.size()));
        if (count < few.size()) {
            // The names of a tag mostly differ in length: their bytes are then not compared.
            for (std::size_t i = 0; i < count; ++i) {
                if (few[i].size() == key.size() && std::memcmp(few[i].data(), key.data(), key.size()) == 0)
                    return false;
            }
            few[count++] = key;
            return true;
        }
        if (hashed.empty())
            hashed.insert(few.begin(), few.end());
        return hashed.insert(key).second;
    }

private:
    std::array<std::string_view, 16> few;
    std::size_t count = 0;
    std::unordered_set<std::string_view> hashed;
};
