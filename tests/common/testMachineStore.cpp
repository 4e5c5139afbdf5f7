#include "testMachineStore.h"

#include "machine/platformDevices.h"
#include "machine/platformRegistry.h"
#include "machine/substitute/sqliteConnection.h"
#include "machine/substitute/sqliteStatement.h"
#include "machine/substitute/storeSchema.h"

#include <QDir>
#include <QFile>

#include <deque>
#include <sqlite3.h>

namespace {

constexpr int busyMilliseconds = 2000;

// Seeding needs no durability; the panel's own writes keep theirs.
const char* const seedingPragmas = "PRAGMA synchronous = OFF";

const QString windowsVersionKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");

[[noreturn]] void seedingFailed(const QString& what, sqlite3* db)
{
    qFatal("testMachineStore: %s: %s", qPrintable(what), db ? sqlite3_errmsg(db) : "cannot open");
}

// Binds `values` in order. The statement reads texts and blobs where they lie, so the returned
// copies must outlive its step.
std::deque<std::string> bindAll(sqliteStatement& statement, const QVariantList& values)
{
    std::deque<std::string> bound;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        if (value.typeId() == QMetaType::QByteArray) {
            const std::string& bytes = bound.emplace_back(value.toByteArray().toStdString());
            statement.bindBlob(i + 1, reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<uint32_t>(bytes.size()));
        } else if (value.typeId() == QMetaType::QString) {
            statement.bindText(i + 1, bound.emplace_back(value.toString().toLatin1().toStdString()));
        } else {
            statement.bindInteger(i + 1, value.toLongLong());
        }
    }
    return bound;
}

}  // namespace

testMachineStore::testMachineStore()
    : previousRoot(qgetenv("DRVTUNER_ROOT")), rootWasSet(qEnvironmentVariableIsSet("DRVTUNER_ROOT"))
{
    if (!folder.isValid())
        qFatal("testMachineStore: no temporary folder");
    qputenv("DRVTUNER_ROOT", QFile::encodeName(folder.path()));
    addComputer(local);
}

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
    if (computer != local)
        target.computer = computer.toLocal8Bit().toStdString();
    target.storeRoot = QFile::encodeName(folder.path()).toStdString();
    target.busyMilliseconds = busyMilliseconds;
    return target;
}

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
    if (!QDir().mkpath(computerFolder(name)))
        qFatal("testMachineStore: cannot create the folder of %s", qPrintable(name));
    sqliteConnection connection(QFile::encodeName(registryFile(name)).toStdString(),
                                sqliteConnection::openMode::createFile, busyMilliseconds);
    if (!connection.isOpen() || !connection.execute(seedingPragmas) || !connection.execute(storeSchema))
        seedingFailed(QStringLiteral("schema of ") + name, connection.handle());
}

void testMachineStore::addKey(const QString& keyPath, const QString& computer)
{
    run(computer, "INSERT OR IGNORE INTO registry_key (path) VALUES (?1)", {keyPath});
}

void testMachineStore::setValue(const QString& keyPath, const QString& valueName, int type, const QByteArray& data,
                                const QString& computer)
{
    run(computer, "INSERT OR REPLACE INTO registry_value (key, name, type, data) VALUES (?1, ?2, ?3, ?4)",
        {keyPath, valueName, type, data});
}

void testMachineStore::setDword(const QString& keyPath, const QString& valueName, quint32 value,
                                const QString& computer)
{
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
    setValue(keyPath, valueName, platform::regSz, text + '\0', computer);
}

bool testMachineStore::storedValue(const QString& keyPath, const QString& valueName, int* type, QByteArray* data,
                                   const QString& computer) const
{
    sqliteConnection connection(QFile::encodeName(registryFile(computer)).toStdString(),
                                sqliteConnection::openMode::existingFile, busyMilliseconds);
    sqliteStatement query(connection.handle(), "SELECT type, data FROM registry_value WHERE key = ?1 AND name = ?2");
    if (!query.isPrepared())
        seedingFailed(QStringLiteral("reading ") + valueName, connection.handle());
    const auto bound = bindAll(query, {keyPath, valueName});
    if (!query.nextRow())
        return false;
    *type = static_cast<int>(query.integerColumn(0));
    const auto* bytes = reinterpret_cast<const char*>(query.blobColumn(1));
    *data = QByteArray(bytes, query.columnBytes(1));
    return true;
}

void testMachineStore::addDisplayDevice(int number, const QByteArray& name, quint32 flags, const QByteArray& key)
{
    run(local, "INSERT INTO display_device (number, name, flags, key) VALUES (?1, ?2, ?3, ?4)",
        {number, QString::fromLatin1(name), flags, QString::fromLatin1(key)});
}

QString testMachineStore::addAdapter(int number, const QString& videoFolder, bool primary)
{
    const QString keyPath = QStringLiteral("System\\CurrentControlSet\\Control\\Video\\") + videoFolder;
    addKey(keyPath);
    const quint32 flags = platform::attachedToDesktop | (primary ? platform::primaryDevice : 0);
    addDisplayDevice(number, QByteArrayLiteral("\\\\.\\DISPLAY") + QByteArray::number(number + 1), flags,
                     QByteArrayLiteral("\\Registry\\Machine\\") + keyPath.toLatin1());
    return keyPath;
}

QString testMachineStore::addFolder(const QString& relativePath, const QString& computer)
{
    const QString path = computerFolder(computer) + QLatin1Char('/') + relativePath;
    if (!QDir().mkpath(path))
        qFatal("testMachineStore: cannot create %s", qPrintable(path));
    return path;
}

void testMachineStore::setSystemRoot(const QByteArray& text, const QString& computer)
{
    addKey(windowsVersionKey, computer);
    setText(windowsVersionKey, QStringLiteral("SystemRoot"), text, computer);
}

QString testMachineStore::setWindowsFolder(const QString& windowsPath, const QString& computer)
{
    setSystemRoot(windowsPath.toLatin1(), computer);
    QString relative = windowsPath;
    relative.replace(1, 1, QLatin1Char('$')).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return addFolder(relative, computer);
}

void testMachineStore::run(const QString& computer, const char* sql, const QVariantList& values) const
{
    sqliteConnection connection(QFile::encodeName(registryFile(computer)).toStdString(),
                                sqliteConnection::openMode::existingFile, busyMilliseconds);
    connection.execute(seedingPragmas);
    sqliteStatement statement(connection.handle(), sql);
    if (!statement.isPrepared())
        seedingFailed(QString::fromLatin1(sql), connection.handle());
    const auto bound = bindAll(statement, values);
    statement.nextRow();
    if (statement.failed())
        seedingFailed(QString::fromLatin1(sql), connection.handle());
}
