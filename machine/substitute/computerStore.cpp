#include "machine/substitute/computerStore.h"

#include "machine/fileAccess.h"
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

std::map<QString, std::shared_ptr<storeDatabase>>& heldStores()
{
    static std::map<QString, std::shared_ptr<storeDatabase>> stores;
    return stores;
}

int& busyTimeout()
{
    static int milliseconds = 2000;
    return milliseconds;
}

QString computerName(const char* computer)
{
    return computer ? QString::fromLocal8Bit(computer) : storeFolders::localComputer;
}

}  // namespace

std::shared_ptr<storeDatabase> computerStore(const char* computer)
{
    const QString name = computerName(computer);
    const auto held = heldStores().find(name);
    if (held != heldStores().end())
        return held->second;
    const QString folder = storeFolders::computerFolder(name);
    if (folder.isEmpty())
        return nullptr;
    const QString registryFile = folder + QStringLiteral("/registry.db");
    if (nativeFileAccess(registryFile) != fileAccess::allowed)
        return nullptr;
    const std::string path = QFile::encodeName(registryFile).toStdString();
    auto& stores = openedStores();
    struct stat file {};
    if (stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) {
        stores.erase(path);
        return nullptr;
    }
    const auto found = stores.find(path);
    if (found != stores.end() && found->second.device == file.st_dev && found->second.inode == file.st_ino)
        return found->second.store;
    std::shared_ptr<storeDatabase> store = storeDatabase::open(path, busyTimeout());
    if (!store) {
        stores.erase(path);
        return nullptr;
    }
    stores[path] = openedStore{store, file.st_dev, file.st_ino};
    return store;
}

void holdComputerStore(const char* computer, std::shared_ptr<storeDatabase> store)
{
    heldStores()[computerName(computer)] = std::move(store);
}

void releaseComputerStore(const char* computer) { heldStores().erase(computerName(computer)); }

void setStoreBusyTimeout(int milliseconds) { busyTimeout() = milliseconds; }
