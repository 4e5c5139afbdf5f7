/*
 * Ties a transaction, the target's hold on the store and a read snapshot to one object's lifetime:
 * the constructor takes them in that order and the destructor gives them back in reverse.
 */
#include "machine/substitute/storeWriteBatch.h"

#include "machine/substitute/computerStore.h"
#include "machine/substitute/storeDatabase.h"

storeWriteBatch::storeWriteBatch(std::shared_ptr<storeDatabase> database, machineTarget target)
    : store(std::move(database)), target(std::move(target))
{
    if (store) {
        begun = store->beginWrites();
        // The parameter hides the member and has been moved from, hence `this->`.
        holdComputerStore(this->target, store);
        store->beginReadSnapshot();
    }
}

storeWriteBatch::~storeWriteBatch()
{
    if (store) {
        store->endReadSnapshot();
        releaseComputerStore(target);
        store->abandonWrites();
    }
}

bool storeWriteBatch::commit()
{
    if (!store)
        return true;
    return begun && store->commitWrites();
}
