/*
 * Finds the open database for a target's computer. A store held for a batch wins outright;
 * otherwise the registry file is located, checked for access and examined on disk, and a kept
 * connection is reused only while it still belongs to that same file. Both maps share ownership of
 * the databases with the callers.
 */
#include "machine/substitute/computerStore.h"

#include "machine/fileAccess.h"
#include "machine/substitute/storeDatabase.h"
#include "machine/substitute/storeFolders.h"

#include <QFile>
#include <map>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace {

// Device and inode identify the file that was opened, so a new file under the same path is
// noticed.
struct openedStore {
    std::shared_ptr<storeDatabase> store;
    dev_t device;
    ino_t inode;
};

// By file path and lock wait: targets that wait differently get connections of their own.
using openedStoreKey = std::pair<std::string, int>;

std::map<openedStoreKey, openedStore>& openedStores()
{
    static std::map<openedStoreKey, openedStore> stores;
    return stores;
}

std::map<QString, std::shared_ptr<storeDatabase>>& heldStores()
{
    static std::map<QString, std::shared_ptr<storeDatabase>> stores;
    return stores;
}

QString computerName(const machineTarget& target)
{
    const char* computer = target.computerName();
    return computer ? QString::fromLocal8Bit(computer) : storeFolders::localComputer;
}

// The computer within its store: the same name in two stores is two computers.
QString heldName(const machineTarget& target)
{
    return storeFolders::root(target) + QLatin1Char('/') + computerName(target);
}

}  // namespace

std::shared_ptr<storeDatabase> computerStore(const machineTarget& target, bool* locked)
{
    // A held null pointer is returned as well: a batch begun on an unreachable computer keeps
    // finding it unreachable until the release, and `locked` is left untouched.
    const auto held = heldStores().find(heldName(target));
    if (held != heldStores().end())
        return held->second;
    const QString folder = storeFolders::computerFolder(target, computerName(target));
    if (folder.isEmpty())
        return nullptr;
    const QString registryFile = folder + QStringLiteral("/registry.db");
    if (nativeFileAccess(target, registryFile) != fileAccess::allowed)
        return nullptr;
    const openedStoreKey key{QFile::encodeName(registryFile).toStdString(), target.busyMilliseconds};
    auto& stores = openedStores();
    struct stat file {};
    // A file that is gone or no longer regular also loses its kept connection, so a later call
    // opens it afresh.
    if (stat(key.first.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) {
        stores.erase(key);
        return nullptr;
    }
    const auto found = stores.find(key);
    if (found != stores.end() && found->second.device == file.st_dev && found->second.inode == file.st_ino)
        return found->second.store;
    std::shared_ptr<storeDatabase> store = storeDatabase::open(key.first, target.busyMilliseconds, locked);
    if (!store) {
        stores.erase(key);
        return nullptr;
    }
    // Overwrites the entry of a replaced file; the old database lives on while a caller still
    // shares it.
    stores[key] = openedStore{store, file.st_dev, file.st_ino};
    return store;
}

void holdComputerStore(const machineTarget& target, std::shared_ptr<storeDatabase> store)
{
    // A second hold for the same computer and store replaces the first, so holds do not nest and
    // one release ends them.
    heldStores()[heldName(target)] = std::move(store);
}

void releaseComputerStore(const machineTarget& target) { heldStores().erase(heldName(target)); }

machineTarget localComputerOf(const machineTarget& target)
{
    machineTarget local = target;
    local.computer.clear();
    return local;
}
