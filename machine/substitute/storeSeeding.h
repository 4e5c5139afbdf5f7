#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Setting up a computer of the machine store from a script or a test, instead of by hand-written SQL.

// One registry value to put into a store: the bytes as the store keeps them.
struct storeValue {
    QString keyPath;
    QString valueName;
    int type = 4;
    QByteArray data;
};

// Creates computer `computer` ("local" for the local one): its folder, a registry.db with the
// store's tables, the Windows folder C:\Windows with its SystemRoot value, and one adapter per
// entry of `adapterNames` (the first one primary) with its registry key: display devices for the
// local computer, the device map for a remote one. `adapterKeys` receives their keys from "System"
// on. Refuses a computer whose registry.db exists. Returns why it failed; empty when done.
QString initComputerStore(const QString& computer, const QStringList& adapterNames, QStringList& adapterKeys);

// Adds `keys` and `values` to the registry of an existing computer in one transaction, replacing
// values of the same key and name. Returns why it failed (nothing added then); empty when done.
QString importIntoComputerStore(const QString& computer, const QStringList& keys, const QList<storeValue>& values);
