/*
 * Creates the registry.db of a computer in the store, or adds content to one that exists. Each
 * public function returns an empty string for success and otherwise the text to show. The refusal
 * checks run first and write nothing; then one connection writes the whole content through
 * contentWriter in a single transaction. When that fails, a new file is removed and an existing
 * one is rolled back.
 */
#include "machine/substitute/storeSeeding.h"

#include "machine/fileAccess.h"
#include "machine/substitute/sqliteConnection.h"
#include "machine/substitute/sqliteStatement.h"
#include "machine/substitute/storeFolders.h"
#include "machine/substitute/storeSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
const QString videoKey = QStringLiteral("System\\CurrentControlSet\\Control\\Video\\");
// The kernel's name for HKEY_LOCAL_MACHINE. Device entries point to their adapter key in this
// form, while the key paths of the store go without it.
const QString internalPrefix = QStringLiteral("\\Registry\\Machine\\");
const QString currentVersionKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
const QString deviceMapKey = QStringLiteral("HARDWARE\\DEVICEMAP\\VIDEO");
const QString windowsFolder = QStringLiteral("C$/Windows");
constexpr int busyMilliseconds = 2000;
// Display devices: attached to the desktop (1), the first one also primary (4).
constexpr quint32 attachedFlag = 1;
constexpr quint32 primaryFlag = 4;

// Adapter keys as Windows makes them: the display class, one instance number per adapter.
QString adapterKey(int number)
{
    // The number is padded to four digits: adapter 0 ends in "\0000", adapter 12 in "\0012".
    return videoKey + QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\%1").arg(number, 4, 10, QLatin1Char('0'));
}

// The closing zero is part of the stored data: "ab" gives three bytes.
QByteArray textData(const QString& text) { return text.toLocal8Bit() + '\0'; }

QByteArray dwordData(quint32 value)
{
    QByteArray data(4, '\0');
    // Low byte first whatever the host's byte order: 0x0105 gives 05 01 00 00.
    for (int byte = 0; byte < 4; ++byte)
        data[byte] = char((value >> (8 * byte)) & 0xffu);
    return data;
}

// folderOf() appends the name as given when the computer has no folder yet, so a name that is a
// path of its own has to be turned down before.
bool isPlainName(const QString& computer)
{
    return !computer.isEmpty() && computer != QLatin1String(".") && computer != QLatin1String("..") &&
           !computer.contains(QLatin1Char('/')) && !computer.contains(QLatin1Char('\\'));
}

machineTarget storeAt(const QString& storeRoot)
{
    machineTarget target;
    // Encoded as storeFolders::root() decodes it, so both sides mean the same folder.
    target.storeRoot = QFile::encodeName(storeRoot).toStdString();
    return target;
}

// The registry content `store init` gives a computer: its Windows folder and its adapters.
storeContent initialContent(bool local, const QStringList& adapterNames, QStringList& adapterKeys)
{
    storeContent content;
    content.values.append(
        {currentVersionKey, QStringLiteral("SystemRoot"), 1, textData(QStringLiteral("C:\\Windows"))});
    // The highest adapter index, not the count: three adapters give 2. Without adapters the
    // maximum keeps it at 0 instead of -1.
    if (!local)
        content.values.append({deviceMapKey, QStringLiteral("MaxObjectNumber"), 4,
                               dwordData(quint32(std::max<qsizetype>(adapterNames.size() - 1, 0)))});
    for (int number = 0; number < adapterNames.size(); ++number) {
        const QString key = adapterKey(number);
        adapterKeys.append(key);
        content.values.append({key, QStringLiteral("DriverDesc"), 1, textData(adapterNames.at(number))});
        // The local computer's adapters become display device rows, those of other computers
        // entries of the device map. Locally, adapter 0 is \\.\DISPLAY1 with flags 1 | 4 = 5, and
        // adapter 1 is \\.\DISPLAY2 with flags 1.
        if (local)
            content.displayDevices.append({number, QStringLiteral("\\\\.\\DISPLAY%1").arg(number + 1),
                                           adapterNames.at(number),
                                           attachedFlag | (number == 0 ? primaryFlag : 0u), internalPrefix + key});
        else
            content.values.append({deviceMapKey, QStringLiteral("\\Device\\Video%1").arg(number), 1,
                                   textData(internalPrefix + key)});
    }
    return content;
}

// Adds rows with one prepared statement per table: the benchmark seeds thousands of values.
class contentWriter {
public:
    // The statements are prepared here, and SQLite prepares them only when their tables exist: a
    // new file needs storeSchema run first.
    explicit contentWriter(sqliteConnection& connection)
        : addKey(connection.handle(), "INSERT OR IGNORE INTO registry_key VALUES (?1)"),
          addValue(connection.handle(), "INSERT OR REPLACE INTO registry_value VALUES (?1, ?2, ?3, ?4)"),
          addDevice(connection.handle(), "INSERT OR REPLACE INTO display_device (number, name, description, flags, key)"
                                         " VALUES (?1, ?2, ?3, ?4, ?5)")
    {
    }

    // Stops at the first row that fails and leaves the transaction to the caller, who must have
    // begun one and must drop it on false.
    bool write(const storeContent& content)
    {
        bool ok = addKey.isPrepared() && addValue.isPrepared() && addDevice.isPrepared();
        for (qsizetype at = 0; ok && at < content.keys.size(); ++at)
            ok = key(content.keys.at(at));
        QString lastKey;
        for (qsizetype at = 0; ok && at < content.values.size(); ++at) {
            const storeValue& entry = content.values.at(at);
            // A value's key is added before the value. A run of values under one key adds it once;
            // a key that comes back later is tried again, which OR IGNORE lets pass.
            ok = (entry.keyPath == lastKey || key(entry.keyPath)) && value(entry);
            lastKey = entry.keyPath;
        }
        for (qsizetype at = 0; ok && at < content.displayDevices.size(); ++at)
            ok = device(content.displayDevices.at(at));
        return ok;
    }

private:
    static bool step(sqliteStatement& statement)
    {
        // An INSERT yields no row, so nextRow() is false on success as well; only failed() tells
        // the two apart.
        statement.nextRow();
        const bool ok = !statement.failed();
        statement.reset();
        return ok;
    }

    bool key(const QString& keyPath)
    {
        // Bound texts are not copied: the string has to be a local that lives until step() has
        // reset the statement. A temporary inside the bindText() call would be gone before the row
        // is written.
        const std::string path = keyPath.toStdString();
        addKey.bindText(1, path);
        return step(addKey);
    }

    bool value(const storeValue& entry)
    {
        const std::string key = entry.keyPath.toStdString();
        const std::string name = entry.valueName.toStdString();
        addValue.bindText(1, key);
        addValue.bindText(2, name);
        addValue.bindInteger(3, entry.type);
        // Bound in place too; the bytes belong to the caller's content, which outlives the step.
        addValue.bindBlob(4, reinterpret_cast<const unsigned char*>(entry.data.constData()),
                          uint32_t(entry.data.size()));
        return step(addValue);
    }

    bool device(const storeDisplayDevice& entry)
    {
        const std::string name = entry.name.toStdString();
        const std::string description = entry.description.toStdString();
        const std::string key = entry.key.toStdString();
        addDevice.bindInteger(1, entry.number);
        addDevice.bindText(2, name);
        addDevice.bindText(3, description);
        addDevice.bindInteger(4, entry.flags);
        addDevice.bindText(5, key);
        return step(addDevice);
    }

    sqliteStatement addKey;
    sqliteStatement addValue;
    sqliteStatement addDevice;
};

bool chooseWrites(sqliteConnection& connection, seedingWrites writes)
{
    // Must run before BEGIN, as SQLite does not change this setting inside a transaction. With OFF
    // it no longer waits for the disk, so a power loss can damage the file; durable writes leave
    // the connection's setting as it is.
    return writes == seedingWrites::durable || connection.execute("PRAGMA synchronous = OFF");
}

// The folder of `computer` in the store, as it is or as it will be created.
QString folderOf(const machineTarget& store, const QString& computer)
{
    // An existing folder keeps its spelling: with "Lab7" on disk, "lab7" means that folder and
    // creates no second one.
    const QString existing = storeFolders::computerFolder(store, computer);
    return existing.isEmpty() ? storeFolders::root(store) + QLatin1Char('/') + computer : existing;
}

// Why `path` is not written: through a link, it lies outside the store, as the panel refuses it;
// empty otherwise.
QString outsideStore(const machineTarget& store, const QString& path)
{
    if (nativeFileAccess(store, path) != fileAccess::outsideStore)
        return QString();
    return QCoreApplication::translate("storeSeeding", "%1 leads out of the store %2 through a link. Nothing was written.")
        .arg(path, storeFolders::root(store));
}

// Why the computer's folder, `subfolder` below it and its registry.db cannot be created.
QString creationRefusal(const QString& storeRoot, const QString& computer, const QString& subfolder)
{
    if (!isPlainName(computer))
        return QCoreApplication::translate("storeSeeding", "\"%1\" names no computer of the store.").arg(computer);
    const machineTarget store = storeAt(storeRoot);
    const QString folder = folderOf(store, computer);
    const QString registryPath = folder + QStringLiteral("/registry.db");
    // Each path is checked by itself, since any of them can be a link. With an empty subfolder the
    // second is the computer's folder again.
    for (const QString& path : {folder, folder + QLatin1Char('/') + subfolder, registryPath}) {
        const QString refusal = outsideStore(store, path);
        if (!refusal.isEmpty())
            return refusal;
    }
    // exists() follows links and is false for one whose target is missing, so the link itself is
    // asked for as well.
    if (QFileInfo::exists(registryPath) || QFileInfo(registryPath).isSymLink())
        return QCoreApplication::translate("storeSeeding", "The store of %1 exists already: %2. Remove it to start over.")
            .arg(computer, registryPath);
    return QString();
}

// Creates the computer's folder, `subfolder` below it, and its registry with `content`.
QString createComputer(const QString& storeRoot, const QString& computer, const QString& subfolder,
                       const storeContent& content, seedingWrites writes)
{
    const QString refusal = creationRefusal(storeRoot, computer, subfolder);
    if (!refusal.isEmpty())
        return refusal;
    const QString folder = folderOf(storeAt(storeRoot), computer);
    const QString registryPath = folder + QStringLiteral("/registry.db");
    const QString created = subfolder.isEmpty() ? folder : folder + QLatin1Char('/') + subfolder;
    // Creates the missing parents too, the store root included, and succeeds when the folder is
    // there already.
    if (!QDir().mkpath(created))
        return QCoreApplication::translate("storeSeeding", "Cannot create the folder %1.").arg(created);

    // The inner block closes the connection before a failed file is removed below.
    bool seeded = false;
    {
        sqliteConnection connection(QFile::encodeName(registryPath).toStdString(),
                                    sqliteConnection::openMode::createFile, busyMilliseconds);
        // The order counts: the sync setting before BEGIN, the schema before contentWriter
        // prepares its statements. Schema and rows share one transaction. The temporary writer
        // lives on until after COMMIT, but step() has reset its statements by then, so none is
        // still running.
        seeded = connection.isOpen() && chooseWrites(connection, writes) && connection.execute("BEGIN") &&
                 connection.execute(storeSchema) && contentWriter(connection).write(content) &&
                 connection.execute("COMMIT");
    }
    if (!seeded) {
        // creationRefusal() found no registry here, so this removes the unfinished one; left
        // behind, it would make the next try fail as existing already. The folders made above
        // stay.
        QFile::remove(registryPath);
        return QCoreApplication::translate("storeSeeding", "Cannot create the registry %1.").arg(registryPath);
    }
    return QString();
}
}  // namespace

QString createComputerStore(const QString& storeRoot, const QString& computer, seedingWrites writes)
{
    return createComputer(storeRoot, computer, QString(), storeContent(), writes);
}

QString initComputerRefusal(const QString& storeRoot, const QString& computer)
{
    // Checks the same subfolder as initComputerStore(), so a caller can learn of a refusal
    // beforehand; the creation checks again by itself.
    return creationRefusal(storeRoot, computer, windowsFolder);
}

QString initComputerStore(const QString& storeRoot, const QString& computer, const QStringList& adapterNames,
                          QStringList& adapterKeys, seedingWrites writes)
{
    // Ignores case as the folder lookup does, so "Local" also gets display devices instead of a
    // device map.
    const bool local = computer.compare(storeFolders::localComputer, Qt::CaseInsensitive) == 0;
    QStringList keys;
    const QString failure =
        createComputer(storeRoot, computer, windowsFolder, initialContent(local, adapterNames, keys), writes);
    // The keys are gathered in a list of their own and handed over only on success: after a
    // failure `adapterKeys` is as the caller left it. They are appended to what it holds.
    if (failure.isEmpty())
        adapterKeys.append(keys);
    return failure;
}

QString importRefusal(const QString& storeRoot, const QString& computer)
{
    const machineTarget store = storeAt(storeRoot);
    // Empty for a name that is no plain one as well as for a missing folder. The path built from
    // it next is used only after the test for empty.
    const QString folder = isPlainName(computer) ? storeFolders::computerFolder(store, computer) : QString();
    const QString registryPath = folder + QStringLiteral("/registry.db");
    if (folder.isEmpty())
        return QCoreApplication::translate("storeSeeding", "The store has no computer %1; run store init first.").arg(computer);
    switch (nativeFileAccess(store, registryPath)) {
    case fileAccess::outsideStore:
        return outsideStore(store, registryPath);
    case fileAccess::notRegularFile:
        return QCoreApplication::translate("storeSeeding", "%1 is not a regular file. Nothing was written.").arg(registryPath);
    case fileAccess::allowed:
        break;
    }
    // The computer's folder can be there without a registry.db; that counts as no computer too.
    if (!QFileInfo::exists(registryPath))
        return QCoreApplication::translate("storeSeeding", "The store has no computer %1; run store init first.").arg(computer);
    return QString();
}

QString importIntoComputerStore(const QString& storeRoot, const QString& computer, const storeContent& content,
                                seedingWrites writes)
{
    const QString refusal = importRefusal(storeRoot, computer);
    if (!refusal.isEmpty())
        return refusal;
    const QString registryPath =
        storeFolders::computerFolder(storeAt(storeRoot), computer) + QStringLiteral("/registry.db");
    sqliteConnection connection(QFile::encodeName(registryPath).toStdString(), sqliteConnection::openMode::existingFile,
                                busyMilliseconds);
    // IMMEDIATE takes the write lock at once, so another program's lock shows here, before any row
    // is written.
    bool ok = connection.isOpen() && chooseWrites(connection, writes) && connection.execute("BEGIN IMMEDIATE");
    ok = ok && contentWriter(connection).write(content);
    // A COMMIT that fails, for instance on a lock, can leave the transaction open; it then falls
    // through to the rollback.
    if (ok && connection.execute("COMMIT"))
        return QString();
    // No transaction is open when BEGIN failed or when SQLite has already rolled back by itself,
    // as it may on a full disk.
    if (connection.isOpen() && connection.inTransaction())
        connection.execute("ROLLBACK");
    return QCoreApplication::translate("storeSeeding", "Cannot write the registry %1; nothing was imported.").arg(registryPath);
}
