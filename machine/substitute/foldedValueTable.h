#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The values of one registry key as read in one query, found by name in any ASCII letter case
// (as the store's NOCASE compares them) without making a folded copy of the name asked for: a load
// looks up thousands of names, in the description's order rather than the store's.
class foldedValueTable {
public:
    // Adds a value; a later one of the same folded name is not found.
    void add(std::string name, std::string data);
    // The data of the value named `name`; null when there is none.
    const std::string* find(const std::string& name) const;

private:
    struct entry {
        std::string foldedName;
        std::string data;
        uint32_t hash;
    };
    // Slots of `entries` by hash, open addressing, a power of two long and never more than half
    // full; 0 marks an empty slot, otherwise the entry's index plus one.
    void grow();
    std::vector<entry> entries;
    std::vector<uint32_t> slots;
};
