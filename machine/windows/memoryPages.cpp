#include "machine/memoryPages.h"

// The heap's pages are left to be faulted in as they are first written.
void backWithMemory(void*, std::size_t) {}
