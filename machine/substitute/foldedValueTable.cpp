#include "machine/substitute/foldedValueTable.h"

#include <cstring>

namespace {

constexpr uint64_t everyByte = 0x0101010101010101u;
constexpr uint64_t highBits = 0x8080808080808080u;

// Eight bytes with their ASCII capitals made small, every other byte as it is: SQLite's folding
// for NOCASE, a word at a time. A byte is a capital when adding 0x80 - 'A' to its low seven bits
// carries into the high bit and adding 0x80 - 'Z' - 1 does not, and its own high bit is clear.
uint64_t foldedWord(uint64_t word)
{
    const uint64_t low = word & ~highBits;
    const uint64_t fromA = low + (0x80 - 'A') * everyByte;
    const uint64_t pastZ = low + (0x80 - 'Z' - 1) * everyByte;
    const uint64_t capitals = fromA & ~pastZ & ~word & highBits;
    return word | (capitals >> 2);
}

// The folded word of up to eight bytes at `text`, the missing ones zero.
uint64_t foldedWordAt(const char* text, std::size_t size)
{
    uint64_t word = 0;
    std::memcpy(&word, text, size < 8 ? size : 8);
    return foldedWord(word);
}

uint64_t mixed(uint64_t hash, uint64_t word) { return (hash ^ word) * 0x9e3779b97f4a7c15u; }

// The hash of the folded `text`, and the same bytes folded into `folded` when it is given.
uint32_t foldedHash(const char* text, std::size_t size, char* folded)
{
    uint64_t hash = size;
    for (std::size_t at = 0; at < size; at += 8) {
        const uint64_t word = foldedWordAt(text + at, size - at);
        if (folded)
            std::memcpy(folded + at, &word, size - at < 8 ? size - at : 8);
        hash = mixed(hash, word);
    }
    // The product's high bits hold every input bit; folded down, the low bits that pick a slot do too.
    // Names that differ only in their last digits then spread over the slots rather than crowd.
    return static_cast<uint32_t>((hash >> 32) ^ (hash >> 45));
}

// Whether `name` folded is `folded` (folded already).
bool sameFolded(std::string_view folded, const std::string& name)
{
    if (folded.size() != name.size())
        return false;
    for (std::size_t at = 0; at < name.size(); at += 8) {
        if (foldedWordAt(name.data() + at, name.size() - at) != foldedWordAt(folded.data() + at, folded.size() - at))
            return false;
    }
    return true;
}

}  // namespace

void foldedValueTable::add(std::string_view name, std::string_view data)
{
    const std::size_t nameAt = texts.size();
    texts.resize(nameAt + name.size() + data.size());
    entry added{uint32_t(nameAt), uint32_t(name.size()), uint32_t(nameAt + name.size()), uint32_t(data.size()), 0};
    added.hash = foldedHash(name.data(), name.size(), &texts[nameAt]);
    if (!slots.empty()) {
        const std::string_view folded = foldedName(added);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = added.hash & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
            const entry& present = entries[slots[slot] - 1];
            if (present.hash == added.hash && foldedName(present) == folded) {
                texts.resize(nameAt);
                return;
            }
        }
    }
    if (!data.empty())
        std::memcpy(&texts[added.dataAt], data.data(), data.size());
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
    const uint32_t hash = foldedHash(name.data(), name.size(), nullptr);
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
