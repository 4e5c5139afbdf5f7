#include "machine/memoryPages.h"

#include "machine/partsAtOnce.h"

namespace {
// A block under 4 MiB is backed on the calling thread: threads would cost about what they spare.
constexpr std::size_t smallestInParts = std::size_t(4) << 20;
constexpr std::size_t parts = 4;
}  // namespace

void backWithMemoryAtOnce(void* start, std::size_t bytes)
{
    char* const first = static_cast<char*>(start);
    if (bytes < smallestInParts) {
        backWithMemory(first, bytes);
        return;
    }
    eachPartAtOnce(parts, [first, bytes](std::size_t part) {
        const auto [from, to] = partBounds(bytes, parts, part);
        backWithMemory(first + from, to - from);
    });
}
