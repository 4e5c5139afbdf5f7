#include "machine/heapPages.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ with the C library's version

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
// Room the heap keeps beyond what is in use. Untouched, it is only address space; it covers the
// largest descriptions measured (100,000 settings take about 150 MB).
constexpr int heapRoom = 256 << 20;
// Blocks up to this size come from the heap too, where they lie in large pages and, once freed, are
// taken again without new faults (the C library's own limit).
constexpr int largestHeapBlock = 32 << 20;

std::uintptr_t heapEnd() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }
}  // namespace

void useLargeHeapPages()
{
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
