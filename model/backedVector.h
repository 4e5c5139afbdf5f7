#pragma once

#include "machine/memoryPages.h"

#include <vector>

// `count` value-initialized elements in memory the system backs first, on several threads when it
// is large, instead of one page at a time as the elements are written.
template <typename element>
std::vector<element> backedVector(std::size_t count)
{
    std::vector<element> elements;
    elements.reserve(count);
    backWithMemoryAtOnce(elements.data(), count * sizeof(element));
    elements.resize(count);
    return elements;
}
