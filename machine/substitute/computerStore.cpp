#include "machine/substitute/computerStore.h"

#include "machine/substitute/storeDatabase.h"
#include "machine/substitute/storeFolders.h"

#include <QFile>
#include <map>
#include <string>
#include <sys/stat.h>

namespace {

struct openedStore {
    std::shared_ptr<storeDatabase> store;
    dev_t device;
    ino_t inode;
};

std::map<std::string, openedStore>& openedStores()
{
    static std::map<std::string, openedStore> stores;
    return stores;
}

}  // namespace

std::shared_ptr<storeDatabase> computerStore(const char* computer)
{
    const QString folder = storeFolders::computerFolder(computer ? QString::fromLatin1(computer)
                                                                 : storeFolders::localComputer);
    if (folder.isEmpty())
        return nullptr;
    const std::string path = QFile::encodeName(folder + QStringLiteral("/registry.db")).toStdString();
    auto& stores = openedStores();
    struct stat file {};
    if (stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) {
        stores.erase(path);
        return nullptr;
    }
    const auto found = stores.find(path);
    if (found != stores.end() && found->second.device == file.st_dev && found->second.inode == file.st_ino)
        return found->second.store;
    std::shared_ptr<storeDatabase> store = storeDatabase::open(path);
    if (!store) {
        stores.erase(path);
        return nullptr;
    }
    stores[path] = openedStore{store, file.st_dev, file.st_ino};
    return store;
}
