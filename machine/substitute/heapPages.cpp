#include "machine/heapPages.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ with the C library's version

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace {
constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
// Room the heap keeps beyond what is in use. Untouched, it is only address space; it covers the
// largest descriptions measured (100,000 settings take about 150 MB).
constexpr int heapRoom = 256 << 20;
// Blocks up to this size come from the heap too, where they lie in large pages and, once freed, are
// taken again without new faults (the C library's own limit).
constexpr int largestHeapBlock = 32 << 20;

std::uintptr_t heapEnd() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

// Whether the system charges address space as it is reserved: strict overcommit, or a limit on
// the program's data or address space. There the heap's untouched room would count against it and
// make allocations fail early, so the heap stays as the C library makes it.
bool addressSpaceIsCharged()
{
    for (const int limited : {RLIMIT_DATA, RLIMIT_AS}) {
        rlimit limit{};
        if (getrlimit(limited, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY)
            return true;
    }
    std::ifstream overcommit("/proc/sys/vm/overcommit_memory");
    int mode = 0;
    return !(overcommit >> mode) || mode == 2;
}
}  // namespace

void useLargeHeapPages()
{
    if (addressSpaceIsCharged())
        return;
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    // Threads take their blocks from this one heap too (the panel reads its description on a thread
    // of its own), not from heaps of their own that would lie in small pages.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TOP_PAD, heapRoom);
    const std::uintptr_t before = heapEnd();
    // One block larger than the heap's free room makes the heap grow by heapRoom now, so that the
    // advice below covers the room every later block is taken from.
    void* volatile grown = std::malloc(largestHeapBlock / 2);
    std::free(grown);
    const std::uintptr_t start = (before + largePage - 1) & ~(largePage - 1);
    const std::uintptr_t end = heapEnd();
    // Where the system has no transparent huge pages the advice fails and the heap stays as it was.
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}
#else
void useLargeHeapPages() {}
#endif
