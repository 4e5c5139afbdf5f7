/*
 * Checks how the registry calls behave when the SQLite file behind them is broken, read-only,
 * locked, replaced or changed by someone else, and how writes and reads are grouped. The object
 * from beginRegistryWrites gathers the registryWrite calls made during its life: commit stores
 * them together, and its end without commit drops them. The object from beginRegistryReads holds
 * the reads made during its life to one view of the file. The inner blocks in the tests set where
 * such an object ends, and the checks after them depend on it.
 */
#include "common/heldStoreLock.h"
#include "common/testMachineStore.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/substitute/computerStore.h"
#include "machine/startupTarget.h"

#include <QFile>
#include <QTest>
#include <unistd.h>

namespace {

const QString key = QStringLiteral("System\\CurrentControlSet\\Control\\Video\\{A}\\0000");
const QString first = QStringLiteral("First");
const QString second = QStringLiteral("Second");

// The return value of the read is not needed: when it fails, "unread" stays in place. No number
// reads as that text, so it marks a failure without doubt.
QString readBack(const machineTarget& target, const QString& name)
{
    QString out = QStringLiteral("unread");
    registryRead(target, key, name, 4, &out);
    return out;
}

}  // namespace

class tst_machineStore : public QObject {
    Q_OBJECT

private slots:
    void brokenStoreFile_data();
    void brokenStoreFile();
    void readOnlyStoreFile();
    void lockedStore();
    void replacedStoreFile();
    void anotherPanelSavesAfterReads();
    void saveCommitsAllWrites();
    void abandonedSaveWritesNothing();
    void saveThatCannotLockWritesNothing();
    void loadReadsOneView();
};

void tst_machineStore::brokenStoreFile_data()
{
    QTest::addColumn<QByteArray>("content");
    // Tells a missing file from an empty one, as both rows have no content.
    QTest::addColumn<bool>("exists");

    QTest::addRow("missing") << QByteArray() << false;
    QTest::addRow("empty file") << QByteArray() << true;
    QTest::addRow("not a database") << QByteArray("this is not a registry\n").repeated(100) << true;
    // The first 16 bytes are the real SQLite signature with its zero, and 4080 bytes of ff fill
    // the file up to 4096. It looks like a database at first and fails in the rest of the header.
    QTest::addRow("damaged database header") << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff')
                                             << true;
}

void tst_machineStore::brokenStoreFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    // The new store has already made its registry file, so it has to go before the row's own
    // content can take its place.
    QVERIFY(QFile::remove(store.registryFile()));
    if (exists) {
        QFile file(store.registryFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file object ends with this block, which writes out its buffer before the store opens
        // the same file.
        file.write(content);
    }

    QCOMPARE(readBack(target, first), QStringLiteral("unread"));
    QVERIFY(!registryWrite(target, key, first, 4, QStringLiteral("1")));
    // A save in which nothing was written commits successfully even here, as there is nothing to
    // store.
    QVERIFY(platform::beginRegistryWrites(target)->commit());
    QFile file(store.registryFile());
    // Neither the failed read and write nor the empty save may create the file or change a byte of
    // it.
    QCOMPARE(file.exists(), exists);
    if (exists) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

void tst_machineStore::readOnlyStoreFile()
{
    // The superuser can write to the file whatever its permissions say, so the refusal expected
    // below would not come.
    if (geteuid() == 0)
        QSKIP("file permissions do not bind the superuser");
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(key);
    store.setDword(key, first, 1);
    // Comes after the seeding, which still has to write to the file.
    QVERIFY(QFile::setPermissions(store.registryFile(), QFile::ReadOwner));

    QCOMPARE(readBack(target, first), QStringLiteral("1"));
    QVERIFY(!registryWrite(target, key, first, 4, QStringLiteral("2")));
    QCOMPARE(readBack(target, first), QStringLiteral("1"));
}

void tst_machineStore::lockedStore()
{
    testMachineStore store;
    // The lock is not given up while the store waits; a short wait is enough to find it held.
    machineTarget target = startupMachineTarget(nullptr);
    target.busyMilliseconds = shortBusyTimeout;
    store.addKey(key);
    store.setDword(key, first, 1);
    // Shows that the value can be read before the lock is taken, so the failures that follow come
    // from the lock.
    QCOMPARE(readBack(target, first), QStringLiteral("1"));
    // An exclusive lock shuts out readers as well as writers, so both the read and the write have
    // to fail.
    heldStoreLock other(store.registryFile(), heldStoreLock::kind::exclusive);
    QVERIFY(other.isHeld());

    QCOMPARE(readBack(target, first), QStringLiteral("unread"));
    QVERIFY(!registryWrite(target, key, first, 4, QStringLiteral("2")));
    QVERIFY(other.release());
    // The same target works again once the lock is gone: an earlier failure is not remembered.
    QCOMPARE(readBack(target, first), QStringLiteral("1"));
    QVERIFY(registryWrite(target, key, first, 4, QStringLiteral("2")));
    QCOMPARE(readBack(target, first), QStringLiteral("2"));
}

// The store object changes the value behind the panel's back. A value read once must not be kept,
// so the next read has to give 2 and not 1.
void tst_machineStore::anotherPanelSavesAfterReads()
{
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(key);
    store.setDword(key, first, 1);
    QCOMPARE(readBack(target, first), QStringLiteral("1"));
    QCOMPARE(readBack(target, second), QStringLiteral("unread"));

    // Another panel's save.
    store.setDword(key, first, 2);
    QCOMPARE(readBack(target, first), QStringLiteral("2"));
}

void tst_machineStore::replacedStoreFile()
{
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(key);
    store.setDword(key, first, 1);
    QCOMPARE(readBack(target, first), QStringLiteral("1"));
    const QString aside = store.registryFile() + QStringLiteral(".old");
    // The old file lives on under another name, so a connection still open on it could go on
    // giving 1. The read below has to notice that nothing is left at the store's path.
    QVERIFY(QFile::rename(store.registryFile(), aside));
    QCOMPARE(readBack(target, first), QStringLiteral("unread"));

    // Puts a new registry file at the same path. The value 5 differs from the 1 in the file moved
    // aside, so the last read shows which one was used.
    store.addComputer(testMachineStore::local);
    store.addKey(key);
    store.setDword(key, first, 5);
    QCOMPARE(readBack(target, first), QStringLiteral("5"));
}

void tst_machineStore::saveCommitsAllWrites()
{
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(key);
    // registryWrite is not handed this object. It joins the save that is open for the target, so
    // the object has to live until the last write is done.
    const auto save = platform::beginRegistryWrites(target);
    QVERIFY(registryWrite(target, key, first, 4, QStringLiteral("1")));
    QVERIFY(registryWrite(target, key, second, 4, QStringLiteral("2")));
    // A text that is no number is refused without harm to the save: second keeps the 2 written
    // before, and the commit still succeeds.
    QVERIFY(!registryWrite(target, key, second, 4, QStringLiteral("text")));
    int type = 0;
    QByteArray data;
    // storedValue looks at the file from outside the save and must find nothing before the commit.
    QVERIFY(!store.storedValue(key, first, &type, &data));

    QVERIFY(save->commit());
    QVERIFY(store.storedValue(key, first, &type, &data));
    // Numbers are stored as four bytes with the lowest first, so 1 becomes 01 00 00 00.
    QCOMPARE(data, QByteArray::fromHex("01000000"));
    QVERIFY(store.storedValue(key, second, &type, &data));
    QCOMPARE(data, QByteArray::fromHex("02000000"));
}

void tst_machineStore::abandonedSaveWritesNothing()
{
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(key);
    store.setDword(key, first, 1);
    {
        // The block ends without a commit, so both the change to an existing value and the new
        // value are dropped.
        const auto save = platform::beginRegistryWrites(target);
        QVERIFY(registryWrite(target, key, first, 4, QStringLiteral("8")));
        QVERIFY(registryWrite(target, key, second, 4, QStringLiteral("9")));
    }
    QCOMPARE(readBack(target, first), QStringLiteral("1"));
    QCOMPARE(readBack(target, second), QStringLiteral("unread"));
    // With the save gone, a single write is stored at once again.
    QVERIFY(registryWrite(target, key, second, 4, QStringLiteral("3")));
    QCOMPARE(readBack(target, second), QStringLiteral("3"));
}

void tst_machineStore::saveThatCannotLockWritesNothing()
{
    testMachineStore store;
    // The lock is not given up while the store waits; a short wait is enough to find it held.
    machineTarget target = startupMachineTarget(nullptr);
    target.busyMilliseconds = shortBusyTimeout;
    store.addKey(key);
    store.setDword(key, first, 1);
    // A reserved lock lets others read but allows no second writer, so the save cannot get the
    // lock it needs.
    heldStoreLock other(store.registryFile(), heldStoreLock::kind::reserved);
    QVERIFY(other.isHeld());

    {
        const auto save = platform::beginRegistryWrites(target);
        QVERIFY(!registryWrite(target, key, first, 4, QStringLiteral("2")));
        // The commit reports the failure too. That differs from a save with one refused text,
        // whose other writes are still stored.
        QVERIFY(!save->commit());
    }
    // The save has ended with its block, so the write below stands on its own and succeeds once
    // the lock is free.
    QVERIFY(other.release());
    QVERIFY(registryWrite(target, key, first, 4, QStringLiteral("2")));
    QCOMPARE(readBack(target, first), QStringLiteral("2"));
}

void tst_machineStore::loadReadsOneView()
{
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(key);
    store.setDword(key, first, 1);
    // Eight bytes do not fit a number of four, so this value exists but cannot be read with code
    // 4.
    store.setBinary(key, QStringLiteral("Wide"), QByteArray::fromHex("0100000002000000"));
    store.setText(key, QStringLiteral("Folder"), "D:\\Win");
    {
        // From here to the end of the block the reads share one view. Names still match in any
        // letter case, and missing keys and values fail as they do outside a load.
        const auto load = platform::beginRegistryReads(target);
        QCOMPARE(readBack(target, first), QStringLiteral("1"));
        QCOMPARE(readBack(target, QStringLiteral("FIRST")), QStringLiteral("1"));
        QCOMPARE(readBack(target, second), QStringLiteral("unread"));
        QCOMPARE(readBack(target, QStringLiteral("Wide")), QStringLiteral("unread"));
        QString text;
        QVERIFY(registryRead(target, key.toUpper(), QStringLiteral("folder"), 1, &text));
        QCOMPARE(text, QStringLiteral("D:\\Win"));
        QVERIFY(!registryRead(target, key + QStringLiteral("\\Missing"), first, 4, &text));

        // Another panel's save during the load shows from the next load on.
        store.setDword(key, first, 2);
        // The file already holds 2, but the load goes on giving the 1 it began with. Mixing the
        // two would give the panel values from different saves.
        QCOMPARE(readBack(target, first), QStringLiteral("1"));
    }
    // The load ended with its block, so this read sees the newer value.
    QCOMPARE(readBack(target, first), QStringLiteral("2"));
}

QTEST_GUILESS_MAIN(tst_machineStore)
#include "tst_machineStore.moc"
