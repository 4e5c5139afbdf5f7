/*
 * Keeps a machine store in a temporary folder, points DRVTUNER_ROOT at it and puts the variable
 * back at the end. Keys, values and display devices are seeded through import(), which the more
 * specific helpers call with a filled storeContent. Reading a value back and removing one go
 * directly to the computer's registry database through SQLite. Folders are created below the
 * computer's own folder in the store.
 */
#include "testMachineStore.h"

#include "machine/platformDevices.h"
#include "machine/platformRegistry.h"
#include "machine/substitute/sqliteConnection.h"
#include "machine/substitute/sqliteStatement.h"

#include <QDir>
#include <QFile>

namespace {

const QString windowsVersionKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");

// The seeding calls report by text, and an empty text means success. Since a failure ends the
// program here, the helpers have no result to pass on.
void seeded(const QString& failure)
{
    if (!failure.isEmpty())
        qFatal("testMachineStore: %s", qPrintable(failure));
}

}  // namespace

// The environment is captured in the initializers, before the body overwrites it. qgetenv() gives
// an empty array both for an unset variable and for an empty one, so rootWasSet keeps the two
// apart.
testMachineStore::testMachineStore()
    : previousRoot(qgetenv("DRVTUNER_ROOT")), rootWasSet(qEnvironmentVariableIsSet("DRVTUNER_ROOT"))
{
    if (!folder.isValid())
        qFatal("testMachineStore: no temporary folder");
    qputenv("DRVTUNER_ROOT", QFile::encodeName(folder.path()));
    addComputer(local);
}

// Stores whose lifetimes overlap have to end in the reverse order of their creation; otherwise the
// variable is left naming the folder of a store that is gone.
testMachineStore::~testMachineStore()
{
    if (rootWasSet)
        qputenv("DRVTUNER_ROOT", previousRoot);
    else
        qunsetenv("DRVTUNER_ROOT");
}

machineTarget testMachineStore::target(const QString& computer, int busyMilliseconds) const
{
    machineTarget target;
    // The local computer is expressed by leaving target.computer at its default.
    if (computer != local)
        target.computer = computer.toLocal8Bit().toStdString();
    target.storeRoot = QFile::encodeName(folder.path()).toStdString();
    target.busyMilliseconds = busyMilliseconds;
    return target;
}

// Only puts the path together; addComputer and addFolder are what create something there.
QString testMachineStore::computerFolder(const QString& computer) const
{
    return folder.filePath(computer);
}

QString testMachineStore::registryFile(const QString& computer) const
{
    return computerFolder(computer) + QStringLiteral("/registry.db");
}

void testMachineStore::addComputer(const QString& name)
{
    seeded(createComputerStore(root(), name, seedingWrites::unflushed));
}

void testMachineStore::import(const storeContent& content, const QString& computer)
{
    seeded(importIntoComputerStore(root(), computer, content, seedingWrites::unflushed));
}

// The first list of the content holds keys and the second values, so this adds a key without
// values.
void testMachineStore::addKey(const QString& keyPath, const QString& computer)
{
    import({{keyPath}, {}, {}}, computer);
}

void testMachineStore::setValue(const QString& keyPath, const QString& valueName, int type, const QByteArray& data,
                                const QString& computer)
{
    import({{}, {{keyPath, valueName, type, data}}, {}}, computer);
}

void testMachineStore::setDword(const QString& keyPath, const QString& valueName, quint32 value,
                                const QString& computer)
{
    // Lowest byte first, whatever the byte order of the host: 0x01020304 is stored as 04 03 02 01.
    const char bytes[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    setValue(keyPath, valueName, platform::regDword, QByteArray(bytes, 4), computer);
}

void testMachineStore::setBinary(const QString& keyPath, const QString& valueName, const QByteArray& bytes,
                                 const QString& computer)
{
    setValue(keyPath, valueName, platform::regBinary, bytes, computer);
}

void testMachineStore::setText(const QString& keyPath, const QString& valueName, const QByteArray& text,
                               const QString& computer)
{
    // The zero counts towards the stored size, so "abc" becomes four bytes.
    setValue(keyPath, valueName, platform::regSz, text + '\0', computer);
}

void testMachineStore::removeValue(const QString& keyPath, const QString& valueName, const QString& computer)
{
    sqliteConnection connection(QFile::encodeName(registryFile(computer)).toStdString(),
                                sqliteConnection::openMode::existingFile, machineTarget::defaultBusyMilliseconds);
    sqliteStatement removal(connection.handle(), "DELETE FROM registry_value WHERE key = ?1 AND name = ?2");
    if (!removal.isPrepared())
        qFatal("testMachineStore: cannot change the registry of %s", qPrintable(computer));
    // Named strings stay alive until the statement has run, so the bindings hold whether or not
    // bindText copies them.
    const std::string key = keyPath.toStdString();
    const std::string name = valueName.toStdString();
    removal.bindText(1, key);
    removal.bindText(2, name);
    // This step carries out the deletion. A DELETE yields no row, so the outcome is taken from
    // failed() and changes() instead.
    removal.nextRow();
    // No changed row means that the key and name matched nothing, so a misspelt name ends the test
    // instead of passing unnoticed.
    if (removal.failed() || connection.changes() != 1)
        qFatal("testMachineStore: no value %s to remove", qPrintable(valueName));
}

// Both pointers must be valid. When the value is not found, neither target is written.
bool testMachineStore::storedValue(const QString& keyPath, const QString& valueName, int* type, QByteArray* data,
                                   const QString& computer) const
{
    sqliteConnection connection(QFile::encodeName(registryFile(computer)).toStdString(),
                                sqliteConnection::openMode::existingFile, machineTarget::defaultBusyMilliseconds);
    sqliteStatement query(connection.handle(), "SELECT type, data FROM registry_value WHERE key = ?1 AND name = ?2");
    if (!query.isPrepared())
        qFatal("testMachineStore: cannot read the registry of %s", qPrintable(computer));
    const std::string key = keyPath.toStdString();
    const std::string name = valueName.toStdString();
    query.bindText(1, key);
    query.bindText(2, name);
    if (!query.nextRow())
        return false;
    *type = static_cast<int>(query.integerColumn(0));
    // The bytes belong to the statement, so they are copied before it goes out of scope. The
    // explicit length keeps zero bytes inside the data.
    const auto* bytes = reinterpret_cast<const char*>(query.blobColumn(1));
    *data = QByteArray(bytes, query.columnBytes(1));
    return true;
}

// Records the device just as given and creates no registry key for it, unlike addAdapter.
void testMachineStore::addDisplayDevice(int number, const QByteArray& name, quint32 flags, const QByteArray& key)
{
    storeContent content;
    content.displayDevices.append({number, QString::fromLatin1(name), QString(), flags, QString::fromLatin1(key)});
    import(content);
}

QString testMachineStore::addAdapter(int number, const QString& videoFolder, bool primary)
{
    const QString keyPath = QStringLiteral("System\\CurrentControlSet\\Control\\Video\\") + videoFolder;
    const quint32 flags = platform::attachedToDesktop | (primary ? platform::primaryDevice : 0);
    storeContent content;
    content.keys.append(keyPath);
    // Device names count from one: number 0 becomes \\.\DISPLAY1.
    content.displayDevices.append({number, QStringLiteral("\\\\.\\DISPLAY%1").arg(number + 1), QString(), flags,
                                   QStringLiteral("\\Registry\\Machine\\") + keyPath});
    import(content);
    return keyPath;
}

QString testMachineStore::addFolder(const QString& relativePath, const QString& computer)
{
    const QString path = computerFolder(computer) + QLatin1Char('/') + relativePath;
    // mkpath() also succeeds when the folder exists, so asking for the same folder again is fine.
    if (!QDir().mkpath(path))
        qFatal("testMachineStore: cannot create %s", qPrintable(path));
    return path;
}

// Stores the text without creating a folder, so the value may name one that does not exist;
// setWindowsFolder does both.
void testMachineStore::setSystemRoot(const QByteArray& text, const QString& computer)
{
    setText(windowsVersionKey, QStringLiteral("SystemRoot"), text, computer);
}

QString testMachineStore::setWindowsFolder(const QString& windowsPath, const QString& computer)
{
    setSystemRoot(windowsPath.toLatin1(), computer);
    QString relative = windowsPath;
    // Expects the drive colon at index 1: "C:\Windows" becomes "C$\Windows" and then "C$/Windows",
    // which addFolder places below the computer's folder.
    relative.replace(1, 1, QLatin1Char('$')).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return addFolder(relative, computer);
}
