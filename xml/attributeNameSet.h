#pragma once

#include <array>
#include <unordered_set>

// The attribute names of one start tag, by their index in the document's name table, to find a
// repeated one. A few are compared one by one; past that a hash set takes over, so that a tag with
// a great many attributes is checked in linear time. Kept from tag to tag and cleared, as the
// reader reads a great many tags.
class attributeNameSet {
public:
    void clear()
    {
        count = 0;
        if (!hashed.empty())
            hashed.clear();
    }

    // False when `name` was added before.
    bool addNew(int name)
    {
        if (count >= few.size())
            return addHashed(name);
        for (std::size_t i = 0; i < count; ++i) {
            if (few[i] == name)
                return false;
        }
        few[count++] = name;
        return true;
    }

private:
    bool addHashed(int name)
    {
        if (hashed.empty())
            hashed.insert(few.begin(), few.end());
        return hashed.insert(name).second;
    }

    std::array<int, 16> few;
    std::size_t count = 0;
    std::unordered_set<int> hashed;
};
