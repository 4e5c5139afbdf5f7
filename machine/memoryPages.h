#pragma once

#include <cstddef>

// Asks the system to back the whole pages within `bytes` from `start` with memory now, as the first
// write to each would one page at a time: a thread that is about to fill a large block elsewhere
// has them ready for it. Only a hint; the contents stay as they are, and where the system has no
// such request nothing happens.
void backWithMemory(void* start, std::size_t bytes);

// The same for a large block on up to four threads at once, each backing a part: the system backs
// the pages of several threads in parallel. Returns once the whole block is backed.
void backWithMemoryAtOnce(void* start, std::size_t bytes);
