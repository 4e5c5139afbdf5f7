#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Setting up a computer of the machine store from a script, a test or the benchmark, instead of by
// hand-written SQL. `storeRoot` is the store's folder (empty: the default one); `computer` is a
// folder name below it, "local" for the local computer.

// One registry value to put into a store: the bytes as the store keeps them.
struct storeValue {
    QString keyPath;
    QString valueName;
    int type = 4;
    QByteArray data;
};

// A display device of the local computer, as the system lists it.
struct storeDisplayDevice {
    int number = 0;
    QString name;         // "\\.\DISPLAY1"
    QString description;  // the adapter's name
    quint32 flags = 0;    // attached to the desktop (1), primary (4)
    QString key;          // the adapter's key as the system names it: "\Registry\Machine\System\..."
};

// What one seeding adds to a computer's registry.
struct storeContent {
    QStringList keys;  // keys without values; the keys of `values` are added with them
    QList<storeValue> values;
    QList<storeDisplayDevice> displayDevices;
};

// Whether a seeding waits until its data is on disk. A store that is thrown away after a test or
// benchmark run need not, and each wait costs tens of milliseconds.
enum class seedingWrites { durable, unflushed };

// Creates computer `computer` with an empty registry: its folder and a registry.db with the store's
// tables. Refuses a computer whose registry.db exists. Returns why it failed; empty when done.
QString createComputerStore(const QString& storeRoot, const QString& computer, seedingWrites writes);

// Why `initComputerStore` would refuse `computer` (a name that is no folder name, a registry.db
// that exists, a folder or registry.db that leads out of the store through a link); empty when it
// would create it. Writes nothing.
QString initComputerRefusal(const QString& storeRoot, const QString& computer);

// Creates computer `computer` as `store init` does: its folder, a registry.db with the store's
// tables, the Windows folder C:\Windows with its SystemRoot value, and one adapter per entry of
// `adapterNames` (the first one primary) with its registry key: display devices for the local
// computer, the device map for a remote one. `adapterKeys` receives their keys from "System" on.
// Refuses what initComputerRefusal refuses. Returns why it failed; empty when done.
QString initComputerStore(const QString& storeRoot, const QString& computer, const QStringList& adapterNames,
                          QStringList& adapterKeys, seedingWrites writes);

// Why `importIntoComputerStore` would refuse `computer`: no such computer, or a registry.db that
// is not a regular file or leads out of the store through a link. Empty when it can take an import.
QString importRefusal(const QString& storeRoot, const QString& computer);

// Adds `content` to the registry of an existing computer in one transaction, replacing values of
// the same key and name and display devices of the same number. Returns why it failed (nothing
// added then); empty when done.
QString importIntoComputerStore(const QString& storeRoot, const QString& computer, const storeContent& content,
                                seedingWrites writes);
