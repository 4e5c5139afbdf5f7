#include "machine/memoryPages.h"

#include <future>
#include <system_error>
#include <vector>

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
    const std::size_t part = bytes / parts;
    std::vector<std::future<void>> others;
    for (std::size_t at = 1; at < parts; ++at) {
        char* const from = first + at * part;
        const std::size_t length = at == parts - 1 ? bytes - at * part : part;
        try {
            others.push_back(std::async(std::launch::async, backWithMemory, from, length));
        } catch (const std::system_error&) {
            backWithMemory(from, length);
        }
    }
    backWithMemory(first, part);
    for (std::future<void>& other : others)
        other.wait();
}
