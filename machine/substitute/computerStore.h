#pragma once

#include <memory>

class storeDatabase;

// The registry.db of `computer` (the local computer when null), opened on first use and kept for
// the life of the process; opened anew when the file was replaced. Null when unreachable.
std::shared_ptr<storeDatabase> computerStore(const char* computer);

// While a save's transaction runs, `computer` keeps the store that transaction began on: every
// write of the save goes into it, without looking for the store on disk again per value.
void holdComputerStore(const char* computer, std::shared_ptr<storeDatabase> store);
void releaseComputerStore(const char* computer);
