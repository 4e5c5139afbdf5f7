/*
 * Each row builds a private store holding the local computer, the computer under test and another
 * server M, and gives the target its "SystemRoot". The panel is then started through the same
 * command-line parsing helper the argument form belongs to, one setting is changed and the
 * configuration is saved. A fixed list of candidate places is checked afterwards: the expected one
 * must hold the file and the others must not. Rows with an empty expected file turn this into a
 * refusal test, where the save must also report an error and a message.
 */
#include "panelMachine.h"

#include "app/drvTuner.h"
#include "app/startup.h"
#include "machine/startupTarget.h"
#include "saveFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A file that cannot be opened reads as empty, so the final check fails on the missing element.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

// Where the configuration file goes for each form of folder path: a drive path takes either
// separator, a remote computer's file is on its drive share or on a share of another server named
// as such, and an empty SysPath counts as none. Nothing lands in the local Windows folder, the
// current folder or outside the store unless that is the target, and nothing is logged.
class tst_pathForms : public QObject {
    Q_OBJECT

private slots:
    void savedOnTheTarget_data();
    void savedOnTheTarget();
};

void tst_pathForms::savedOnTheTarget_data()
{
    QTest::addColumn<QByteArray>("computerArgument");  // empty: the local computer
    QTest::addColumn<QByteArray>("systemRoot");        // the target's "SystemRoot"; "$OUTSIDE": a folder outside the store
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expectedFile");  // below the store; empty: nothing may be written

    const QString fileSetting = QStringLiteral("file-setting-only.xml");
    QTest::addRow("remote SystemRoot with slashes")
        << QByteArray("N") << QByteArray("C:/Windows") << fileSetting << "N/C$/Windows/glConfig.xml";
    // The placeholder is replaced in the test body, because the outside folder is a new temporary
    // one for each row.
    QTest::addRow("remote SystemRoot not a drive path: refused")
        << QByteArray("N") << QByteArray("$OUTSIDE") << fileSetting << QString();
    QTest::addRow("remote SystemRoot without a drive: refused")
        << QByteArray("N") << QByteArray("Windows") << fileSetting << QString();
    QTest::addRow("SysPath C:/Cfg/ on a remote computer")
        << QByteArray("N") << QByteArray("C:\\Windows") << "sysPath-drive-with-slashes.xml" << "N/C$/Cfg/glConfig.xml";
    QTest::addRow("SysPath C:/Cfg/ on the local computer")
        << QByteArray() << QByteArray("C:\\Windows") << "sysPath-drive-with-slashes.xml"
        << "local/C$/Cfg/glConfig.xml";
    QTest::addRow("SysPath on another server, from a remote computer")
        << QByteArray("N") << QByteArray("C:\\Windows") << "sysPath-other-server.xml" << "M/C$/Cfg/glConfig.xml";
    // Only the computer under test and M are added to the store besides the local one.
    QTest::addRow("SysPath on a server that cannot be reached: refused")
        << QByteArray("N") << QByteArray("C:\\Windows") << "sysPath-unknown-server.xml" << QString();
    QTest::addRow("empty SysPath: the Windows folder")
        << QByteArray() << QByteArray("C:\\Windows") << "sysPath-empty.xml" << "local/C$/Windows/glConfig.xml";
    // The argument carries é as its two UTF-8 bytes, as a command line would, while the expected
    // path holds the one character U+00E9. The row passes only if the name is decoded as UTF-8 on
    // the way to the share.
    QTest::addRow("computer name beyond ASCII")
        << QByteArray("caf\xc3\xa9") << QByteArray("C:\\Windows") << fileSetting << "caf\u00e9/C$/Windows/glConfig.xml";
}

void tst_pathForms::savedOnTheTarget()
{
    QFETCH(QByteArray, computerArgument);
    QFETCH(QByteArray, systemRoot);
    QFETCH(QString, description);
    QFETCH(QString, expectedFile);
    // Any warning but the offscreen platform's own about the message box.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints)")));
    panelMachine machine;
    QTemporaryDir outside;
    const QString computer = computerArgument.isEmpty() ? testMachineStore::local : QString::fromUtf8(computerArgument);
    if (computer != testMachineStore::local)
        machine.store.addComputer(computer);
    const QString otherServer = QStringLiteral("M");
    machine.store.addComputer(otherServer);
    // Both folders exist on each computer, so a save sent to the wrong one could succeed there and
    // be noticed, not fail for want of a folder. In local rows the local computer comes up twice.
    for (const QString& someComputer : {testMachineStore::local, computer, otherServer}) {
        machine.store.addFolder(QStringLiteral("C$/Windows"), someComputer);
        machine.store.addFolder(QStringLiteral("C$/Cfg"), someComputer);
    }
    machine.store.setSystemRoot(systemRoot == "$OUTSIDE" ? QFile::encodeName(outside.path()) : systemRoot, computer);
    machine.putDescription(panelMachine::fixture(description));
    // With no computer the argument is a bare "-computerName:", which has to lead to the local
    // computer. The array must outlive argv, which points into its buffer.
    QByteArray argument = "-computerName:" + computerArgument;
    char program[] = "drvTuner";
    char* argv[] = {program, argument.data()};
    const machineTarget target = startupMachineTarget(remoteNameArgument(2, argv));

    const auto panel = machine.startPanel(target);
    // The edit gives the save a value that can be recognised: vsync=1 is looked for in the written
    // file below.
    editSettings(*panel, {QStringLiteral("vsync")});
    const fileStatus saved = panel->writeConfigFile();

    const QStringList places = {
        machine.store.root() + QStringLiteral("/local/C$/Windows/glConfig.xml"),
        machine.store.root() + QStringLiteral("/local/C$/Cfg/glConfig.xml"),
        machine.store.root() + QLatin1Char('/') + computer + QStringLiteral("/C$/Windows/glConfig.xml"),
        machine.store.root() + QLatin1Char('/') + computer + QStringLiteral("/C$/Cfg/glConfig.xml"),
        machine.store.root() + QLatin1Char('/') + otherServer + QStringLiteral("/C$/Cfg/glConfig.xml"),
        QDir::current().filePath(QStringLiteral("glConfig.xml")),
        outside.filePath(QStringLiteral("glConfig.xml")),
    };
    // For a refusal this stays empty and equals no place in the list, so the loop then demands
    // that none of them exists.
    const QString expectedPath = expectedFile.isEmpty() ? QString() : machine.store.root() + QLatin1Char('/') + expectedFile;
    // For "SysPath C:/Cfg/ on a remote computer" the expected path is N/C$/Cfg/glConfig.xml below
    // the store, the fourth place; the other six must be absent. The comparison is of plain
    // strings, so both sides have to be put together in the same form.
    for (const QString& place : places)
        QVERIFY2(QFileInfo::exists(place) == (place == expectedPath), qPrintable(place));
    if (expectedFile.isEmpty()) {
        QCOMPARE(saved, fileOpenError);
        QVERIFY(machine.messages().join(QLatin1Char('\n')).contains(QStringLiteral("Nothing was saved.")));
    } else {
        QCOMPARE(saved, fileOk);
        QVERIFY(storedElements(fileBytes(expectedPath)).contains(QStringLiteral("vsync=1")));
    }
}

QTEST_MAIN(tst_pathForms)
#include "tst_pathForms.moc"
