#pragma once

// Called first in main: lets the heap grow in large steps backed by the system's large pages where
// it has them, so that a process touching tens of megabytes of fresh memory (a description's tree,
// its settings, a save's record) takes one page fault per 2 MiB instead of one per 4 KiB.
void useLargeHeapPages();
