#pragma once

#include <memory>

class storeDatabase;

// The registry.db of `computer` (the local computer when null), opened on first use and kept for
// the life of the process; opened anew when the file was replaced. Null when unreachable.
std::shared_ptr<storeDatabase> computerStore(const char* computer);

// While a batch of reads or writes runs, `computer` keeps the store the batch began on: every value
// of a load or a save goes to that store, without looking for it on disk again per value.
void holdComputerStore(const char* computer, std::shared_ptr<storeDatabase> store);
void releaseComputerStore(const char* computer);

// How long a store waits for a lock that another connection holds: 2 seconds unless set.
void setStoreBusyTimeout(int milliseconds);
