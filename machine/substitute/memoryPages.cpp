#include "machine/memoryPages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

// Linux 5.14 and later; older kernels refuse the request, which leaves the pages to be faulted in.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

void backWithMemory(void* start, std::size_t bytes)
{
    const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto from = (std::uintptr_t(start) + pageSize - 1) & ~(pageSize - 1);
    const auto to = (std::uintptr_t(start) + bytes) & ~(pageSize - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}
