#include "machine/substitute/storeWriteBatch.h"

#include "machine/substitute/computerStore.h"
#include "machine/substitute/storeDatabase.h"

storeWriteBatch::storeWriteBatch(std::shared_ptr<storeDatabase> database, const char* computer)
    : store(std::move(database))
{
    if (computer)
        this->computer = computer;
    if (store) {
        begun = store->beginWrites();
        holdComputerStore(computerName(), store);
        store->beginReadSnapshot();
    }
}

storeWriteBatch::~storeWriteBatch()
{
    if (store) {
        store->endReadSnapshot();
        releaseComputerStore(computerName());
        store->abandonWrites();
    }
}

bool storeWriteBatch::commit()
{
    if (!store)
        return true;
    return begun && store->commitWrites();
}
