#pragma once

#include <cstddef>
#include <future>
#include <system_error>
#include <utility>
#include <vector>

// Runs `work(part)` for the parts 0 to `parts` - 1 at once: the first on the calling thread, every
// other on a thread of its own, or on the calling thread when no thread can be had. Returns when
// all are done; an exception from another part is thrown here.
template <typename partWork>
void eachPartAtOnce(std::size_t parts, const partWork& work)
{
    std::vector<std::future<void>> others;
    for (std::size_t part = 1; part < parts; ++part) {
        try {
            others.push_back(std::async(std::launch::async, [&work, part] { work(part); }));
        } catch (const std::system_error&) {
            work(part);
        }
    }
    if (parts > 0)
        work(0);
    for (std::future<void>& other : others)
        other.get();
}

// Where part `part` of `size` cut into `parts` begins and ends: equal parts, the last taking what
// the division leaves.
inline std::pair<std::size_t, std::size_t> partBounds(std::size_t size, std::size_t parts, std::size_t part)
{
    const std::size_t length = size / parts;
    return {length * part, part + 1 == parts ? size : length * (part + 1)};
}
