/*
 * Breaks the machine around a panel and checks that a save either stores each edited setting or
 * says that it did not. The tests start and edit a panel, damage the folder or the store, lock the
 * store or name another computer, and then compare the save status, the messages, the file and the
 * registry store. The last test needs real concurrency, so main() has a second mode in which this
 * same executable acts as one of two saving panels.
 */
#include "heldStoreLock.h"
#include "panelMachine.h"
#include "saveFixture.h"
#include "savedOutcome.h"

#include "app/drvTuner.h"
#include "testPanelStart.h"
#include "app/startup.h"
#include "machine/substitute/computerStore.h"
#include "machine/startupTarget.h"
#include "pages/configItem.h"
#include "pages/tab.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <unistd.h>

namespace {
const QString threadedOpt = QStringLiteral("ThreadedOpt");

// What broke before the save: the configuration folder or the store.
enum class damage { none, folderReadOnly, folderIsFile, folderVanished, storeMissing, storeReadOnly, storeCorrupt };

// Returns the standard output only. If sqlite3 cannot be started or prints nothing, the result is
// empty, and a comparison with "ok" fails.
QByteArray runSqlite(const QString& database, const QByteArray& sql)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {database});
    sqlite.write(sql);
    // Ends the input of sqlite3, which would otherwise wait for more statements until the ten
    // seconds are over.
    sqlite.closeWriteChannel();
    sqlite.waitForFinished(10000);
    return sqlite.readAllStandardOutput().trimmed();
}

// The registry setting reached the store with the text it shows, or a message named it.
bool registrySettingAccountedFor(drvTuner& panel, const panelMachine& machine)
{
    for (tab* page : panel.pages())
        for (configItem* item : page->items()) {
            // An unedited setting, or one without a registry value, has nothing to account for. If
            // no setting is left to check, the result is true.
            if (!item->hasRegistryValue() || !item->isModified())
                continue;
            // A message that names the setting is enough; the store is then not looked at.
            if (machine.messages().join(QLatin1Char('\n')).contains(item->displayName()))
                continue;
            int type = 0;
            QByteArray data;
            // A shown value of 1 must be stored as the bytes 01 00 00 00, a 32-bit 1 with its low
            // byte first, and any other as four zero bytes. Each item is compared with the same
            // ThreadedOpt value, so the description should have no other registry setting.
            if (!machine.store.storedValue(machine.adapterKey, threadedOpt, &type, &data)
                || data != QByteArray::fromHex(item->valueText() == QLatin1String("1") ? "01000000" : "00000000"))
                return false;
        }
    return true;
}

// Saves repeatedly in a panel of its own; the concurrent-save case runs two of these at once.
int saveInChildProcess()
{
    // Declared before the panel, so it is destroyed after it and covers the whole life of the
    // panel.
    modalCloser closer;
    drvTuner panel(testPanelStart(QDir::currentPath()));
    for (int round = 0; round < 20; ++round) {
        editEverySetting(panel);
        panel.writeConfigFile();
    }
    // The results of the saves are not passed on: exit code 0 tells the parent that all 20 rounds
    // ran to their end.
    return 0;
}
}  // namespace

class tst_badMachine : public QObject {
    Q_OBJECT

private slots:
    void brokenFolderOrStore_data();
    void brokenFolderOrStore();
    void storeLockedByAnotherProcess();
    void remoteComputerName_data();
    void remoteComputerName();
    void twoPanelsSaveAtOnce();
};

void tst_badMachine::brokenFolderOrStore_data()
{
    QTest::addColumn<damage>("broken");
    QTest::addColumn<fileStatus>("status");

    QTest::addRow("nothing broken: saved") << damage::none << fileOk;
    // fileOpenError stands for a save refused as a whole, fileWriteError for one where the file
    // was written but the registry part failed. The test checks different things for each.
    QTest::addRow("configuration folder read-only: refused") << damage::folderReadOnly << fileOpenError;
    QTest::addRow("a file where the configuration folder was: refused") << damage::folderIsFile << fileOpenError;
    QTest::addRow("configuration folder vanished after loading: refused") << damage::folderVanished
                                                                          << fileOpenError;
    QTest::addRow("store missing: file saved, registry setting named") << damage::storeMissing << fileWriteError;
    QTest::addRow("store read-only: file saved, registry setting stored or named") << damage::storeReadOnly
                                                                                    << fileWriteError;
    QTest::addRow("store corrupt: file saved, registry setting named") << damage::storeCorrupt << fileWriteError;
}

// Every edited setting ends in the file or the store, or a message names it; a refused save leaves
// the previous file as it was.
void tst_badMachine::brokenFolderOrStore()
{
    QFETCH(damage, broken);
    QFETCH(fileStatus, status);
    panelMachine machine;
    machine.store.addKey(machine.adapterKey);
    machine.putDescription(panelMachine::fixture(QStringLiteral("bad/machine-cases-description.xml")));
    machine.putConfigFile("<OpenGL><Private><kept>1</kept></Private></OpenGL>");
    const QString configPath = machine.windowsFolder + QStringLiteral("/glConfig.xml");
    const auto panel = machine.startPanel();
    // Loading and editing happen before anything is broken, so the damage meets the save alone.
    editEverySetting(*panel);

    const QString registry = machine.store.registryFile();
    switch (broken) {
    case damage::none:
        break;
    case damage::folderReadOnly:
        QVERIFY(QFile::setPermissions(machine.windowsFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    case damage::folderIsFile:
        // The folder has to go first, because a file cannot be created under a name that a folder
        // still holds.
        QVERIFY(QDir(machine.windowsFolder).removeRecursively());
        panelMachine::writeFile(machine.windowsFolder, "not a folder");
        break;
    case damage::folderVanished:
        QVERIFY(QDir(machine.windowsFolder).removeRecursively());
        break;
    case damage::storeMissing:
        QVERIFY(QFile::remove(registry));
        break;
    case damage::storeReadOnly:
        QVERIFY(QFile::setPermissions(registry, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        break;
    case damage::storeCorrupt:
        QVERIFY(QFile::remove(registry));
        // The store is an SQLite database, and 4096 equal bytes lack the header that such a file
        // begins with, so it exists but cannot be read as one.
        panelMachine::writeFile(registry, QByteArray(4096, '\x5a'));
        break;
    }
    const fileStatus saved = panel->writeConfigFile();

    // Permissions do not bind the super-user: there a read-only folder or store is written.
    const bool readOnly = broken == damage::folderReadOnly || broken == damage::storeReadOnly;
    // Changes the expectation for this row only, and only if the save really succeeded; with any
    // other result the status from the table still applies.
    if (readOnly && ::geteuid() == 0 && saved == fileOk)
        status = fileOk;
    QCOMPARE(saved, status);
    // A refused save must leave no half: the changes still count as unsaved and the store has no
    // ThreadedOpt value. The checks further down need a written file, so the test ends here.
    if (status == fileOpenError) {
        QVERIFY(machine.messages().join(QLatin1Char('\n')).contains(QStringLiteral("Nothing was saved")));
        QVERIFY(panel->hasUnsavedChanges());
        int type = 0;
        QByteArray data;
        QVERIFY(!machine.store.storedValue(machine.adapterKey, threadedOpt, &type, &data));
        return;
    }
    QVERIFY(registrySettingAccountedFor(*panel, machine));
    QFile file(configPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The element from the previous file must survive the save next to the edited settings.
    QVERIFY(storedElements(bytes).contains(QStringLiteral("kept=1")));
    QCOMPARE(silentlyLost(*panel, bytes, machine.messages()), QStringList());
}

void tst_badMachine::storeLockedByAnotherProcess()
{
    panelMachine machine;
    machine.store.addKey(machine.adapterKey);
    machine.putDescription(panelMachine::fixture(QStringLiteral("bad/machine-cases-description.xml")));
    // The lock is not given up while the store waits; a short wait is enough to find it held.
    machineTarget target = startupMachineTarget(nullptr);
    target.busyMilliseconds = shortBusyTimeout;
    const auto panel = machine.startPanel(target);
    editEverySetting(*panel);

    // The lock is taken after the panel has started and been edited, so only the save runs into
    // it.
    heldStoreLock holder(machine.store.registryFile());
    QVERIFY(holder.isHeld());
    const fileStatus saved = panel->writeConfigFile();
    // Released before the checks, because the integrity check below opens the same database.
    QVERIFY(holder.release());

    QCOMPARE(saved, fileWriteError);
    QVERIFY(machine.messages().join(QLatin1Char('\n')).contains(QStringLiteral("Threaded optimization")));
    QCOMPARE(runSqlite(machine.store.registryFile(), "PRAGMA integrity_check;"), QByteArray("ok"));
}

void tst_badMachine::remoteComputerName_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<fileStatus>("status");

    QTest::addRow("empty: the local computer") << QByteArray("-computerName:") << fileOk;
    QTest::addRow("10000 characters: unreachable, told nothing was written")
        << "-computerName:" + QByteArray(10000, 'N') << fileOpenError;
    QTest::addRow("backslashes: unreachable, told nothing was written")
        << QByteArray("-computerName:a\\b\\..\\local") << fileOpenError;
}

void tst_badMachine::remoteComputerName()
{
    QFETCH(QByteArray, argument);
    QFETCH(fileStatus, status);
    panelMachine machine;
    machine.putDescription(panelMachine::fixture(QStringLiteral("bad/machine-cases-description.xml")));
    char program[] = "drvTuner";
    // The entry points into the buffer of the byte array, which ends in a null byte and must
    // outlive the use of argv. The program name takes position 0, hence the count of 2.
    char* argv[] = {program, argument.data()};
    const machineTarget target = startupMachineTarget(remoteNameArgument(2, argv));
    const auto panel = machine.startPanel(target);
    editEverySetting(*panel);

    const fileStatus saved = panel->writeConfigFile();
    // The message and the status must agree in both directions: it appears when the save fails and
    // is absent when the save succeeds.
    QCOMPARE(machine.messages().join(QLatin1Char('\n')).contains(QStringLiteral("Cannot write")), saved != fileOk);
    QCOMPARE(saved, status);
    // An unreachable file stops the save before any registry write.
    if (saved == fileOpenError)
        QVERIFY(machine.messages().join(QLatin1Char('\n')).contains(QStringLiteral("Nothing was saved.")));
    else
        QVERIFY(registrySettingAccountedFor(*panel, machine));
}

// Two panels saving the same file and store at once leave one whole file and a sound store.
void tst_badMachine::twoPanelsSaveAtOnce()
{
    panelMachine machine;
    machine.store.addKey(machine.adapterKey);
    QTemporaryDir programFolder;
    panelMachine::writeFile(programFolder.filePath(QStringLiteral("glDescription.xml")),
                            panelMachine::fixture(QStringLiteral("bad/machine-cases-description.xml")));
    QProcess first;
    QProcess second;
    // start() does not wait for the child to finish, so the second panel begins while the first is
    // still at work. Waiting inside this loop would put the saves one after the other.
    for (QProcess* panel : {&first, &second}) {
        panel->setWorkingDirectory(programFolder.path());
        // Runs this test program again; the argument makes main() call saveInChildProcess(), which
        // takes its description from the working directory set above.
        panel->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-in-child")});
    }
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    QFile file(machine.windowsFolder + QStringLiteral("/glConfig.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList stored = storedElements(file.readAll());
    // Which panel saves last is not fixed, so the value is left open. Exactly one element shows
    // that two writes did not mix in the file.
    QVERIFY2(stored.size() == 1 && stored.at(0).startsWith(QStringLiteral("vsync=")), qPrintable(stored.join(',')));
    QCOMPARE(runSqlite(machine.store.registryFile(), "PRAGMA integrity_check;"), QByteArray("ok"));
    int type = 0;
    QByteArray data;
    QVERIFY(machine.store.storedValue(machine.adapterKey, threadedOpt, &type, &data));
    // As with vsync, the value depends on the last writer; only its size of four bytes is certain.
    QCOMPARE(data.size(), 4);
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Checked before QTest sees the arguments, since it would not know this option. Both modes
    // need the QApplication made above.
    if (argc == 2 && QByteArray(argv[1]) == "--save-in-child")
        return saveInChildProcess();
    tst_badMachine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_badMachine.moc"
