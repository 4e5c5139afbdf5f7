#include "machine/heapPages.h"

// Windows gives large pages only to a process holding the lock-pages privilege, which an
// administrator's panel does not ask for: the heap stays as the system makes it.
void useLargeHeapPages() {}
