#include "model/storedElementIndex.h"

#include "model/names.h"
#include "xml/pooledTexts.h"
#include "xml/xmlDocument.h"
#include "xml/xmlNode.h"

#include <cstring>

namespace {

// A hash of the name's UTF-16 code units, four at a time.
uint32_t hashOf(QStringView name)
{
    constexpr uint64_t factor = 0x9e3779b97f4a7c15u;
    const char16_t* units = name.utf16();
    const std::size_t size = std::size_t(name.size());
    uint64_t hash = size;
    std::size_t at = 0;
    for (; at + 4 <= size; at += 4) {
        uint64_t word = 0;
        std::memcpy(&word, units + at, sizeof word);
        hash = (hash ^ word) * factor;
    }
    for (; at < size; ++at)
        hash = (hash ^ units[at]) * factor;
    // The product's high bits hold every unit; folded down, so do the low bits that pick a slot.
    return uint32_t((hash >> 32) ^ (hash >> 45));
}

}  // namespace

storedElementIndex::storedElementIndex(const xmlDocument& configFile)
{
    const xmlNode configPrivate = configFile.documentElement().firstChildElement(names::privateSection);
    // Room for every element at once, and a table that never grows: at most half full even when
    // every element has a name of its own.
    std::size_t count = 0;
    for (auto element = configPrivate.firstChildElement(); !element.isNull(); element = element.nextSiblingElement())
        ++count;
    if (count == 0)
        return;
    elements.reserve(count);
    std::size_t slotCount = 64;
    while (slotCount < count * 2)
        slotCount *= 2;
    firstSlots.assign(slotCount, 0);
    // The texts, mostly a few characters each, in a few blocks rather than an allocation each.
    pooledTexts pool;
    for (auto element = configPrivate.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        const QString name = element.tagName();
        const uint32_t hash = hashOf(name);
        const std::size_t slot = slotOf(name, hash);
        if (firstSlots[slot] == 0)
            firstSlots[slot] = int(elements.size()) + 1;
        const QStringView piece = element.textPiece();
        elements.push_back({name, piece.isNull() ? element.text() : pool.kept(piece), firstSlots[slot] - 1, hash});
    }
}

int storedElementIndex::first(QStringView name) const
{
    return firstSlots.empty() ? -1 : firstSlots[slotOf(name, hashOf(name))] - 1;
}

std::size_t storedElementIndex::slotOf(QStringView name, uint32_t hash) const
{
    const std::size_t mask = firstSlots.size() - 1;
    std::size_t slot = hash & mask;
    while (firstSlots[slot] != 0) {
        const storedElement& present = elements[std::size_t(firstSlots[slot] - 1)];
        if (present.nameHash == hash && QStringView(present.name) == name)
            return slot;
        slot = (slot + 1) & mask;
    }
    return slot;
}
