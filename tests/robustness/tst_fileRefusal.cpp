/*
 * Puts a link or a FIFO in place of a file or folder that the panel uses, then starts the panel,
 * edits every setting and saves. One test body serves all the rows: a switch sets the trap and
 * notes the path the message must name and, for links, the outside file that must not change. The
 * contents of that file are taken before the panel starts and compared after the save, so both
 * loading and saving are covered.
 */
#include "panelMachine.h"
#include "savedOutcome.h"

#include "app/drvTuner.h"
#include "model/targetFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
const QString threadedOpt = QStringLiteral("ThreadedOpt");
const QByteArray outsideConfig("<OpenGL><Private><vsync>1</vsync></Private></OpenGL>");

// What stands where the panel reads or writes: a link out of the store, or a FIFO.
enum class trap { configLinkOut, driveFolderLinkOut, registryLinkOut, configFifo, descriptionFifo, propertyFifo };

// A file that cannot be opened gives the same empty result as an empty file. Rows without an
// outside file rely on this when the path is empty.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fails if the name is already taken, so the caller must have put no file there. Opening a FIFO to
// read normally blocks until a writer comes, so a panel that tried it would hang the test.
bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }
}  // namespace

// Links that lead out of the machine store and files that are not regular ones are neither read nor
// written: the panel starts at once, says which file it refused, and the place outside stays as it was.
class tst_fileRefusal : public QObject {
    Q_OBJECT

private slots:
    void refusedWithItsName_data();
    void refusedWithItsName();
};

void tst_fileRefusal::refusedWithItsName_data()
{
    QTest::addColumn<trap>("placed");
    QTest::addColumn<QString>("loadMessage");  // a part of the message at start; empty: none expected
    QTest::addColumn<fileStatus>("status");

    const QString linkOut = QStringLiteral("A link takes it out of the machine store");
    const QString notRegular = QStringLiteral("It is not a regular file.");
    QTest::addRow("configuration file links out") << trap::configLinkOut << linkOut << fileOpenError;
    QTest::addRow("drive folder C$ links out") << trap::driveFolderLinkOut << linkOut << fileOpenError;
    // Only the registry part fails here, so the status is fileWriteError; a trap in the path of
    // the configuration file refuses the whole save with fileOpenError.
    QTest::addRow("registry.db links out") << trap::registryLinkOut << linkOut << fileWriteError;
    QTest::addRow("configuration file is a FIFO") << trap::configFifo << notRegular << fileOpenError;
    // A refused description or property file does not stand in the way of the configuration file,
    // so the save still succeeds.
    QTest::addRow("description is a FIFO") << trap::descriptionFifo << notRegular << fileOk;
    QTest::addRow("property file is a FIFO") << trap::propertyFifo << notRegular << fileOk;
}

void tst_fileRefusal::refusedWithItsName()
{
    QFETCH(trap, placed);
    QFETCH(QString, loadMessage);
    QFETCH(fileStatus, status);
    panelMachine machine;
    machine.store.addKey(machine.adapterKey);
    machine.putDescription(panelMachine::fixture(QStringLiteral("bad/machine-cases-description.xml")));
    QTemporaryDir outside;
    const QString driveFolder = machine.store.computerFolder() + QStringLiteral("/C$");
    const QString configPath = machine.windowsFolder + QStringLiteral("/glConfig.xml");
    QString refusedPath;  // as the message names it
    QString outsidePath;  // what must stay as it was
    switch (placed) {
    case trap::configLinkOut:
        outsidePath = outside.filePath(QStringLiteral("glConfig.xml"));
        panelMachine::writeFile(outsidePath, outsideConfig);
        QVERIFY(QFile::link(outsidePath, configPath));
        refusedPath = QStringLiteral("c:\\windows\\glConfig.xml");  // the local Windows folder is lower-cased
        break;
    case trap::driveFolderLinkOut:
        // The outside folder takes the place of C$, so it needs a Windows folder of its own for
        // c:\windows\glConfig.xml to lead to the outside file. Here the link is a parent folder
        // and not the file itself.
        QVERIFY(QDir(outside.path()).mkpath(QStringLiteral("Windows")));
        outsidePath = outside.filePath(QStringLiteral("Windows/glConfig.xml"));
        panelMachine::writeFile(outsidePath, outsideConfig);
        // A link cannot be made over an existing name, so the real drive folder has to go first.
        QVERIFY(QDir(driveFolder).removeRecursively());
        QVERIFY(QFile::link(outside.path(), driveFolder));
        refusedPath = QStringLiteral("c:\\windows\\glConfig.xml");  // the local Windows folder is lower-cased
        break;
    case trap::registryLinkOut:
        outsidePath = outside.filePath(QStringLiteral("registry.db"));
        // Moves the real store out and links back to it, so the link leads to a usable database
        // and is refused for where it leads, not for its contents.
        QVERIFY(QFile::rename(machine.store.registryFile(), outsidePath));
        QVERIFY(QFile::link(outsidePath, machine.store.registryFile()));
        refusedPath = machine.store.registryFile();
        break;
    case trap::configFifo:
        QVERIFY(makeFifo(configPath));
        refusedPath = QStringLiteral("c:\\windows\\glConfig.xml");  // the local Windows folder is lower-cased
        break;
    case trap::descriptionFifo:
        // The current folder's description comes first.
        refusedPath = openGLFiles().descriptionFileName;
        QVERIFY(makeFifo(QDir::current().filePath(refusedPath)));
        break;
    case trap::propertyFifo:
        refusedPath = machine.store.root() + QStringLiteral("/.drvTunerProp");
        QVERIFY(makeFifo(refusedPath));
        break;
    }
    // Taken after the trap is set and before the panel starts, so a change made while loading
    // would be noticed too.
    const QByteArray outsideBefore = fileBytes(outsidePath);

    const auto panel = machine.startPanel();
    const QString startMessages = machine.messages().join(QLatin1Char('\n'));
    if (loadMessage.isEmpty()) {
        QCOMPARE(startMessages, QString());
    } else {
        // The reason and the path must both be told at start, before any save.
        QVERIFY2(startMessages.contains(loadMessage) && startMessages.contains(refusedPath), qPrintable(startMessages));
    }
    editEverySetting(*panel);
    QCOMPARE(panel->writeConfigFile(), status);

    const QString allMessages = machine.messages().join(QLatin1Char('\n'));
    // A refused save must name the file, repeat the reason given at start and say that nothing was
    // saved.
    if (status == fileOpenError)
        QVERIFY2(allMessages.contains(QStringLiteral("Error: Cannot write ") + refusedPath) &&
                     allMessages.contains(loadMessage) && allMessages.contains(QStringLiteral("Nothing was saved.")),
                 qPrintable(allMessages));
    if (placed == trap::registryLinkOut)
        QVERIFY2(allMessages.contains(QStringLiteral("not saved in the registry: Threaded optimization")),
                 qPrintable(allMessages));
    if (!outsidePath.isEmpty()) {
        QCOMPARE(fileBytes(outsidePath), outsideBefore);
        // The outside file must still be alone in its folder: a backup or temporary file written
        // through the link would make the count 2.
        QCOMPARE(QFileInfo(outsidePath).dir().entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
    }
    if (placed == trap::configLinkOut || placed == trap::configFifo) {
        QVERIFY(!QFileInfo::exists(configPath + QStringLiteral(".bak")));
        // The trap must still be in place and not replaced by a regular file. isFile() follows
        // links and is true for a link to a file, so that case needs isSymLink(); for a FIFO
        // isFile() is already false.
        QVERIFY(!QFileInfo(configPath).isFile() || QFileInfo(configPath).isSymLink());
    }
    // Refusing the previous configuration must not cost the pages, which come from the
    // description.
    if (placed == trap::configFifo)
        QVERIFY(!panel->pages().isEmpty());
    // No other description is read in place of the refused one, so the panel stays without pages.
    if (placed == trap::descriptionFifo)
        QVERIFY(panel->pages().isEmpty());
}

// The class is declared in a .cpp file, so the generated .moc file has to be included after it.
QTEST_MAIN(tst_fileRefusal)
#include "tst_fileRefusal.moc"
