/*
 * Brackets one load: the constructor registers the store for the target, or null when it was
 * locked, and starts the snapshot; the destructor undoes both.
 */
#include "machine/substitute/storeReadBatch.h"

#include "machine/substitute/computerStore.h"
#include "machine/substitute/storeDatabase.h"

storeReadBatch::storeReadBatch(std::shared_ptr<storeDatabase> database, machineTarget target, bool locked)
    : store(std::move(database)), target(std::move(target)), lockedAtStart(locked)
{
    if (store) {
        // The member, not the parameter of the same name, which has been moved from.
        holdComputerStore(this->target, store);
        store->beginReadSnapshot();
    } else if (lockedAtStart) {
        holdComputerStore(this->target, nullptr);
    }
}

storeReadBatch::~storeReadBatch()
{
    if (store)
        store->endReadSnapshot();
    if (store || lockedAtStart)
        releaseComputerStore(target);
}

bool storeReadBatch::readsRefused() const { return lockedAtStart || (store && store->snapshotRefused()); }
