#pragma once

#include "machine/machineTarget.h"

#include <memory>

class storeDatabase;

// The registry.db of the target's computer in the target's store, opened on first use and kept for
// the life of the process (one connection per file and lock wait); opened anew when the file was
// replaced. Null when unreachable.
// `locked`, when given, tells whether a store that exists could not be opened for its lock.
std::shared_ptr<storeDatabase> computerStore(const machineTarget& target, bool* locked = nullptr);

// While a batch of reads or writes runs, the target keeps the store the batch began on: every value
// of a load or a save goes to that store, without looking for it on disk again per value.
void holdComputerStore(const machineTarget& target, std::shared_ptr<storeDatabase> store);
void releaseComputerStore(const machineTarget& target);

// The local computer in the same store as `target`.
machineTarget localComputerOf(const machineTarget& target);
