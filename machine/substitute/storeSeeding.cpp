#include "machine/substitute/storeSeeding.h"

#include "machine/substitute/sqliteConnection.h"
#include "machine/substitute/sqliteStatement.h"
#include "machine/substitute/storeFolders.h"
#include "machine/substitute/storeSchema.h"
#include "machine/targetComputer.h"

#include <QDir>
#include <algorithm>
#include <QFile>

namespace {
const QString videoKey = QStringLiteral("System\\CurrentControlSet\\Control\\Video\\");
const QString internalPrefix = QStringLiteral("\\Registry\\Machine\\");
const QString currentVersionKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
const QString deviceMapKey = QStringLiteral("HARDWARE\\DEVICEMAP\\VIDEO");
// Display devices: attached to the desktop (1), the first one also primary (4).
constexpr int attachedFlag = 1;
constexpr int primaryFlag = 4;

// Adapter keys as Windows makes them: the display class, one instance number per adapter.
QString adapterKey(int number)
{
    return videoKey + QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\%1").arg(number, 4, 10, QLatin1Char('0'));
}

QByteArray textData(const QString& text) { return text.toLocal8Bit() + '\0'; }

QByteArray dwordData(quint32 value)
{
    QByteArray data(4, '\0');
    for (int byte = 0; byte < 4; ++byte)
        data[byte] = char((value >> (8 * byte)) & 0xffu);
    return data;
}

bool addKey(sqliteConnection& connection, const QString& keyPath)
{
    sqliteStatement insert(connection.handle(), "INSERT OR IGNORE INTO registry_key VALUES (?1)");
    const std::string path = keyPath.toStdString();
    insert.bindText(1, path);
    insert.nextRow();
    return insert.isPrepared() && !insert.failed();
}

bool addValue(sqliteConnection& connection, const storeValue& value)
{
    sqliteStatement insert(connection.handle(), "INSERT OR REPLACE INTO registry_value VALUES (?1, ?2, ?3, ?4)");
    const std::string key = value.keyPath.toStdString();
    const std::string name = value.valueName.toStdString();
    insert.bindText(1, key);
    insert.bindText(2, name);
    insert.bindInteger(3, value.type);
    insert.bindBlob(4, reinterpret_cast<const unsigned char*>(value.data.constData()), uint32_t(value.data.size()));
    insert.nextRow();
    return insert.isPrepared() && !insert.failed();
}

bool addDisplayDevice(sqliteConnection& connection, int number, const QString& name, const QString& key)
{
    sqliteStatement insert(connection.handle(),
                           "INSERT INTO display_device (number, name, description, flags, key) VALUES (?1, ?2, ?3, ?4, ?5)");
    const std::string device = QStringLiteral("\\\\.\\DISPLAY%1").arg(number + 1).toStdString();
    const std::string description = name.toStdString();
    const std::string internalKey = (internalPrefix + key).toStdString();
    insert.bindInteger(1, number);
    insert.bindText(2, device);
    insert.bindText(3, description);
    insert.bindInteger(4, attachedFlag | (number == 0 ? primaryFlag : 0));
    insert.bindText(5, internalKey);
    insert.nextRow();
    return insert.isPrepared() && !insert.failed();
}

bool isPlainName(const QString& computer)
{
    return !computer.isEmpty() && computer != QLatin1String(".") && computer != QLatin1String("..") &&
           !computer.contains(QLatin1Char('/')) && !computer.contains(QLatin1Char('\\'));
}

bool seedRegistry(sqliteConnection& connection, bool local, const QStringList& adapterNames, QStringList& adapterKeys)
{
    bool ok = connection.execute(storeSchema) && connection.execute("BEGIN");
    ok = ok && addKey(connection, currentVersionKey) &&
         addValue(connection, {currentVersionKey, QStringLiteral("SystemRoot"), 1, textData(QStringLiteral("C:\\Windows"))});
    if (!local && ok)
        ok = addKey(connection, deviceMapKey) &&
             addValue(connection, {deviceMapKey, QStringLiteral("MaxObjectNumber"), 4,
                                   dwordData(quint32(std::max<qsizetype>(adapterNames.size() - 1, 0)))});
    for (int number = 0; ok && number < adapterNames.size(); ++number) {
        const QString key = adapterKey(number);
        adapterKeys.append(key);
        ok = addKey(connection, key) &&
             addValue(connection, {key, QStringLiteral("DriverDesc"), 1, textData(adapterNames.at(number))});
        if (ok && local)
            ok = addDisplayDevice(connection, number, adapterNames.at(number), key);
        else if (ok)
            ok = addValue(connection, {deviceMapKey, QStringLiteral("\\Device\\Video%1").arg(number), 1,
                                       textData(internalPrefix + key)});
    }
    return ok && connection.execute("COMMIT");
}
}  // namespace

QString initComputerStore(const QString& computer, const QStringList& adapterNames, QStringList& adapterKeys)
{
    if (!isPlainName(computer))
        return QStringLiteral("\"") + computer + QStringLiteral("\" names no computer of the store.");
    const machineTarget target = processMachineTarget();
    const QString existing = storeFolders::computerFolder(target, computer);
    const QString folder = existing.isEmpty() ? storeFolders::root(target) + QLatin1Char('/') + computer : existing;
    const QString registryPath = folder + QStringLiteral("/registry.db");
    if (QFile::exists(registryPath))
        return QStringLiteral("The store of ") + computer + QStringLiteral(" exists already: ") + registryPath +
               QStringLiteral(". Remove it to start over.");
    if (!QDir().mkpath(folder + QStringLiteral("/C$/Windows")))
        return QStringLiteral("Cannot create the folder ") + folder + QStringLiteral("/C$/Windows.");

    const bool local = computer.compare(storeFolders::localComputer, Qt::CaseInsensitive) == 0;
    bool seeded = false;
    {
        sqliteConnection connection(registryPath.toStdString(), sqliteConnection::openMode::createFile, 2000);
        seeded = connection.isOpen() && seedRegistry(connection, local, adapterNames, adapterKeys);
    }
    if (!seeded) {
        QFile::remove(registryPath);
        adapterKeys.clear();
        return QStringLiteral("Cannot create the registry ") + registryPath + QLatin1Char('.');
    }
    return QString();
}

QString importIntoComputerStore(const QString& computer, const QStringList& keys, const QList<storeValue>& values)
{
    const QString folder =
        isPlainName(computer) ? storeFolders::computerFolder(processMachineTarget(), computer) : QString();
    const QString registryPath = folder + QStringLiteral("/registry.db");
    if (folder.isEmpty() || !QFile::exists(registryPath))
        return QStringLiteral("The store has no computer ") + computer + QStringLiteral("; run store init first.");
    sqliteConnection connection(registryPath.toStdString(), sqliteConnection::openMode::existingFile, 2000);
    bool ok = connection.isOpen() && connection.execute("BEGIN IMMEDIATE");
    for (qsizetype at = 0; ok && at < keys.size(); ++at)
        ok = addKey(connection, keys.at(at));
    for (qsizetype at = 0; ok && at < values.size(); ++at)
        ok = addKey(connection, values.at(at).keyPath) && addValue(connection, values.at(at));
    if (ok && connection.execute("COMMIT"))
        return QString();
    if (connection.isOpen() && connection.inTransaction())
        connection.execute("ROLLBACK");
    return QStringLiteral("Cannot write the registry ") + registryPath + QStringLiteral("; nothing was imported.");
}
