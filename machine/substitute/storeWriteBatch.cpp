#include "machine/substitute/storeWriteBatch.h"

#include "machine/substitute/storeDatabase.h"

storeWriteBatch::storeWriteBatch(std::shared_ptr<storeDatabase> database) : store(std::move(database))
{
    if (store)
        begun = store->beginWrites();
}

storeWriteBatch::~storeWriteBatch()
{
    if (store)
        store->abandonWrites();
}

bool storeWriteBatch::commit()
{
    if (!store)
        return true;
    return begun && store->commitWrites();
}
