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

constexpr bool littleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// Of a word loaded from eight bytes, only the last `count` bytes (fewer than eight), in the place
// and order a copy of just those bytes into a zeroed word gives them.
uint64_t kept(uint64_t word, std::size_t count)
{
    const unsigned dropped = unsigned(8 * (8 - count));
    return littleEndian ? word >> dropped : word << dropped;
}

uint64_t loadedWord(const char* text)
{
    uint64_t word = 0;
    std::memcpy(&word, text, sizeof word);
    return word;
}

// The bytes of `text` (of `size` bytes) from `at` on, eight at most, as a copy into a zeroed word
// puts them. A text of eight bytes or more gives its last part from its last eight bytes, shifted:
// a copy of a varying length would be a call of its own, and names have their last part.
uint64_t wordAt(const char* text, std::size_t size, std::size_t at)
{
    const std::size_t left = size - at;
    if (left >= 8)
        return loadedWord(text + at);
    if (size >= 8)
        return kept(loadedWord(text + size - 8), left);
    uint64_t word = 0;
    std::memcpy(&word, text + at, left);
    return word;
}

uint64_t mixed(uint64_t hash, uint64_t word) { return (hash ^ word) * 0x9e3779b97f4a7c15u; }

// The hash of the folded `text`, and the same bytes folded into `folded` when it is given.
uint32_t foldedHash(const char* text, std::size_t size, char* folded)
{
    uint64_t hash = size;
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        const uint64_t word = foldedWord(loadedWord(text + at));
        if (folded)
            std::memcpy(folded + at, &word, sizeof word);
        hash = mixed(hash, word);
    }
    if (at < size) {
        uint64_t word = 0;
        if (size >= 8) {
            // Folding goes byte by byte, so the last eight bytes folded hold the last part folded.
            const uint64_t last = foldedWord(loadedWord(text + size - 8));
            if (folded)
                std::memcpy(folded + size - 8, &last, sizeof last);
            word = kept(last, size - at);
        } else {
            word = foldedWord(wordAt(text, size, 0));
            if (folded)
                std::memcpy(folded, &word, size);
        }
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
        if (foldedWord(wordAt(name.data(), name.size(), at)) != wordAt(folded.data(), folded.size(), at))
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
