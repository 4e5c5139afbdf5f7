#include "machine/substitute/foldedValueTable.h"

namespace {

// ASCII letters without their case, as SQLite's NOCASE compares them.
char foldedChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr uint32_t hashStart = 2166136261u;

// FNV-1a, one folded byte more.
uint32_t hashed(uint32_t hash, char folded) { return (hash ^ static_cast<unsigned char>(folded)) * 16777619u; }

uint32_t foldedHash(const std::string& text)
{
    uint32_t hash = hashStart;
    for (const char c : text)
        hash = hashed(hash, foldedChar(c));
    return hash;
}

bool sameFolded(std::string_view folded, const std::string& name)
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

void foldedValueTable::add(std::string_view name, std::string_view data)
{
    entry added{uint32_t(texts.size()), uint32_t(name.size()), 0, uint32_t(data.size()), hashStart};
    for (const char c : name) {
        const char folded = foldedChar(c);
        texts.push_back(folded);
        added.hash = hashed(added.hash, folded);
    }
    if (!slots.empty()) {
        const std::string_view folded = foldedName(added);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = added.hash & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
            const entry& present = entries[slots[slot] - 1];
            if (present.hash == added.hash && foldedName(present) == folded) {
                texts.resize(added.nameAt);
                return;
            }
        }
    }
    added.dataAt = uint32_t(texts.size());
    texts.append(data);
    entries.push_back(added);
    if (entries.size() * 2 > slots.size()) {
        grow();
        return;
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = added.hash & mask;
    while (slots[slot] != 0)
        slot = (slot + 1) & mask;
    slots[slot] = uint32_t(entries.size());
}

bool foldedValueTable::find(const std::string& name, std::string_view& data) const
{
    if (slots.empty())
        return false;
    const std::size_t mask = slots.size() - 1;
    const uint32_t hash = foldedHash(name);
    for (std::size_t slot = hash & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
        const entry& candidate = entries[slots[slot] - 1];
        if (candidate.hash == hash && sameFolded(foldedName(candidate), name)) {
            data = std::string_view(texts.data() + candidate.dataAt, candidate.dataSize);
            return true;
        }
    }
    return false;
}

void foldedValueTable::grow()
{
    slots.assign(slots.empty() ? 16 : slots.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        std::size_t slot = entries[index].hash & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = uint32_t(index + 1);
    }
}
