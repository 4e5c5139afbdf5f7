#include "machine/substitute/foldedValueTable.h"

#include <utility>

namespace {

// ASCII letters without their case, as SQLite's NOCASE compares them.
char foldedChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// FNV-1a over the folded bytes.
uint32_t foldedHash(const std::string& text)
{
    uint32_t hash = 2166136261u;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(foldedChar(c))) * 16777619u;
    return hash;
}

bool sameFolded(const std::string& folded, const std::string& name)
{
    if (folded.size() != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (folded[i] != foldedChar(name[i]))
            return false;
    }
    return true;
}

}  // namespace

void foldedValueTable::add(std::string name, std::string data)
{
    if (find(name))
        return;
    for (char& c : name)
        c = foldedChar(c);
    const uint32_t hash = foldedHash(name);
    entries.push_back({std::move(name), std::move(data), hash});
    if (entries.size() * 2 > slots.size()) {
        grow();
        return;
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = hash & mask;
    while (slots[slot] != 0)
        slot = (slot + 1) & mask;
    slots[slot] = static_cast<uint32_t>(entries.size());
}

const std::string* foldedValueTable::find(const std::string& name) const
{
    if (slots.empty())
        return nullptr;
    const std::size_t mask = slots.size() - 1;
    const uint32_t hash = foldedHash(name);
    for (std::size_t slot = hash & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
        const entry& candidate = entries[slots[slot] - 1];
        if (candidate.hash == hash && sameFolded(candidate.foldedName, name))
            return &candidate.data;
    }
    return nullptr;
}

void foldedValueTable::grow()
{
    slots.assign(slots.empty() ? 16 : slots.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        std::size_t slot = entries[index].hash & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = static_cast<uint32_t>(index + 1);
    }
}
