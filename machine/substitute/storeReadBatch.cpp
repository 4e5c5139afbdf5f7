#include "machine/substitute/storeReadBatch.h"

#include "machine/substitute/computerStore.h"
#include "machine/substitute/storeDatabase.h"

storeReadBatch::storeReadBatch(std::shared_ptr<storeDatabase> database, const char* computer)
    : store(std::move(database))
{
    if (computer)
        this->computer = computer;
    if (store) {
        holdComputerStore(computerName(), store);
        store->beginReadSnapshot();
    }
}

storeReadBatch::~storeReadBatch()
{
    if (store) {
        store->endReadSnapshot();
        releaseComputerStore(computerName());
    }
}
