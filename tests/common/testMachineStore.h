#pragma once

#include "machine/machineTarget.h"
#include "machine/substitute/storeSeeding.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// How long the store waits for a lock in tests that hold it locked on purpose.
constexpr int shortBusyTimeout = 200;

// A machine store in a temporary folder, named by DRVTUNER_ROOT while the object lives: the local
// computer with an empty registry, and helpers to seed keys, values, devices and folders (through
// the seeding that `drvTunerCli store` runs) and to read stored values back. A seeding step that
// fails ends the test program with its reason.
class testMachineStore {
public:
    static inline const QString local = QStringLiteral("local");

    testMachineStore();
    ~testMachineStore();
    testMachineStore(const testMachineStore&) = delete;
    testMachineStore& operator=(const testMachineStore&) = delete;

    QString root() const { return folder.path(); }
    // A computer of this store as loading, saving and the machine calls are given it.
    machineTarget target(const QString& computer = local, int busyMilliseconds = machineTarget::defaultBusyMilliseconds) const;
    QString computerFolder(const QString& computer = local) const;
    QString registryFile(const QString& computer = local) const;

    // A remote computer with an empty registry.
    void addComputer(const QString& name);
    void addKey(const QString& keyPath, const QString& computer = local);
    void setValue(const QString& keyPath, const QString& valueName, int type, const QByteArray& data,
                  const QString& computer = local);
    void setDword(const QString& keyPath, const QString& valueName, quint32 value, const QString& computer = local);
    void setBinary(const QString& keyPath, const QString& valueName, const QByteArray& bytes,
                   const QString& computer = local);
    // Stores the text with its terminating zero, as REG_SZ.
    void setText(const QString& keyPath, const QString& valueName, const QByteArray& text,
                 const QString& computer = local);
    // Deletes the value, as another program may between a load and a save.
    void removeValue(const QString& keyPath, const QString& valueName, const QString& computer = local);
    // Adds keys, values and display devices in one go.
    void import(const storeContent& content, const QString& computer = local);
    // The stored type and bytes; false when there is no such value.
    bool storedValue(const QString& keyPath, const QString& valueName, int* type, QByteArray* data,
                     const QString& computer = local) const;

    void addDisplayDevice(int number, const QByteArray& name, quint32 flags, const QByteArray& key);
    // An adapter attached to the desktop, with its registry key; returns the key from "System" on.
    QString addAdapter(int number, const QString& videoFolder, bool primary);

    // A folder below the computer's folder ("C$/Windows"), created with its parents; returns its path.
    QString addFolder(const QString& relativePath, const QString& computer = local);
    // The computer's "SystemRoot" value, as it stands.
    void setSystemRoot(const QByteArray& text, const QString& computer = local);
    // "SystemRoot" set to a drive path ("C:\Windows") and that folder created; returns the folder.
    QString setWindowsFolder(const QString& windowsPath, const QString& computer = local);

private:
    QTemporaryDir folder;
    QByteArray previousRoot;
    bool rootWasSet = false;
};
