#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The values of one registry key as read in one query, found by name in any ASCII letter case
// (as the store's NOCASE compares them) without making a folded copy of the name asked for: a load
// looks up thousands of names, in the description's order rather than the store's. Names and data
// lie in one buffer rather than in a string each.
class foldedValueTable {
public:
    // Adds a value; a later one of the same folded name is not found.
    void add(std::string_view name, std::string_view data);
    // The data of the value named `name`; false when there is none. The data stays valid until
    // the next add().
    bool find(const std::string& name, std::string_view& data) const;

private:
    struct entry {
        uint32_t nameAt;
        uint32_t nameSize;
        uint32_t dataAt;
        uint32_t dataSize;
        uint32_t hash;
    };
    std::string_view foldedName(const entry& value) const { return {texts.data() + value.nameAt, value.nameSize}; }
    // Slots of `entries` by hash, open addressing, a power of two long and never more than half
    // full; 0 marks an empty slot, otherwise the entry's index plus one.
    void grow();
    std::string texts;
    std::vector<entry> entries;
    std::vector<uint32_t> slots;
};
