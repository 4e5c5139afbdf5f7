/*
 * Checks the two rules for Windows paths: where nativeFilePath puts them on this machine, and
 * which of them pathAllowedForTarget accepts for a target computer. The first test seeds a store
 * with a few folders and compares the mapped path with the row, where an empty result means the
 * path leads nowhere. The second needs no store, as its answer follows from the computer's name
 * and the text of the path.
 */
#include "common/testMachineStore.h"
#include "machine/filePaths.h"
#include "machine/startupTarget.h"
#include "machine/targetPath.h"

#include <QTest>

class tst_filePaths : public QObject {
    Q_OBJECT

private slots:
    void nativeFilePath_data();
    void nativeFilePath();
    void pathAllowedForTarget_data();
    void pathAllowedForTarget();
};

void tst_filePaths::nativeFilePath_data()
{
    // "$ROOT" stands for the store's folder; an empty path means unreachable.
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<QString>("expected");

    QTest::addRow("local drive") << "C:\\Windows\\drvTuner.xml" << "$ROOT/local/C$/Windows/drvTuner.xml";
    // Components that exist take the letter case they have on disk, so c: and WINDOWS find C$ and
    // Windows.
    QTest::addRow("local drive in other letter case") << "c:\\WINDOWS\\drvTuner.xml"
                                                      << "$ROOT/local/C$/Windows/drvTuner.xml";
    QTest::addRow("folder keeps its trailing separator") << "C:\\Windows\\" << "$ROOT/local/C$/Windows/";
    QTest::addRow("slashes as separators") << "C:/Windows/drvTuner.xml" << "$ROOT/local/C$/Windows/drvTuner.xml";
    // Neither New nor a.xml exists. They are added as written, so a path to a file still to be
    // created can be mapped too.
    QTest::addRow("missing components as given") << "C:\\Windows\\New\\a.xml" << "$ROOT/local/C$/Windows/New/a.xml";
    QTest::addRow("current folder components dropped") << "C:\\.\\Windows\\.\\a.xml" << "$ROOT/local/C$/Windows/a.xml";
    // The share of N was created as c$ in small letters, and the result shows that spelling rather
    // than the C$ of the input.
    QTest::addRow("share of a remote computer") << "\\\\N\\C$\\WINDOWS\\a.xml" << "$ROOT/N/c$/Windows/a.xml";
    QTest::addRow("share and computer in other case") << "\\\\n\\c$\\windows\\a.xml" << "$ROOT/N/c$/Windows/a.xml";
    QTest::addRow("share itself") << "\\\\N\\C$" << "$ROOT/N/c$";
    // A missing drive folder makes the path unreachable, whereas missing folders below an existing
    // drive are kept.
    QTest::addRow("drive without its folder") << "D:\\data\\a.xml" << "";
    QTest::addRow("computer without its folder") << "\\\\M\\C$\\a.xml" << "";
    QTest::addRow("computer without a share") << "\\\\N" << "";
    QTest::addRow("share that is no drive") << "\\\\N\\public\\a.xml" << "";
    // C$\Windows\..\.. would climb out of the drive's folder, so a path with a parent component
    // maps to nothing.
    QTest::addRow("parent component") << "C:\\Windows\\..\\..\\N\\c$\\a.xml" << "";
    // Refused as well, although this one would lead no further than the drive itself.
    QTest::addRow("parent component at the end") << "C:\\Windows\\.." << "";
    QTest::addRow("parent as computer") << "\\\\..\\local\\C$\\a.xml" << "";
    // N exists in the store, so the empty result comes from the parent component behind the slash
    // and not from an unknown computer.
    QTest::addRow("separator in the computer name") << "\\\\N/..\\local\\C$\\a.xml" << "";
    // A path that starts with a single slash is already native and is not placed in the store.
    QTest::addRow("native path as it is") << "/tmp/drvTuner.xml" << "/tmp/drvTuner.xml";
    // Without a drive or share there is nothing to map; the separators alone are changed.
    QTest::addRow("relative path with backslashes") << "conf\\drvTuner.xml" << "conf/drvTuner.xml";
}

void tst_filePaths::nativeFilePath()
{
    QFETCH(QString, windowsPath);
    QFETCH(QString, expected);
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    // The local drive is created as C$ and the remote one as c$, so the results show that the case
    // comes from the disk. Drive D and computer M are left out for the rows that expect an empty
    // path.
    store.addFolder(QStringLiteral("C$/Windows"));
    store.addComputer(QStringLiteral("N"));
    store.addFolder(QStringLiteral("c$/Windows"), QStringLiteral("N"));

    const QString mapped = ::nativeFilePath(target, windowsPath);
    // The rows are built before the store exists, so its folder is filled in here. A row with an
    // empty path has no $ROOT and stays empty.
    QCOMPARE(mapped, expected.replace(QStringLiteral("$ROOT"), store.root()));
    QVERIFY(!mapped.contains(QLatin1Char('\\')));
}

// A local target accepts its paths as they are. For a remote one the path has to name a server and
// a share, and that server must not be this machine.
void tst_filePaths::pathAllowedForTarget_data()
{
    QTest::addColumn<QString>("computer");  // empty: the local computer
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<bool>("allowed");

    QTest::addRow("local: a drive path") << "" << "C:\\Cfg\\" << true;
    QTest::addRow("local: a relative path") << "" << "Cfg\\" << true;
    QTest::addRow("remote: its drive share") << "N" << "\\\\N\\C$\\Windows\\" << true;
    QTest::addRow("remote: its drive share in other case") << "N" << "\\\\n\\d$\\" << true;
    // The server need not be the target itself: a share elsewhere on the network is accepted.
    QTest::addRow("remote: a share of another server") << "N" << "\\\\OTHER\\share\\" << true;
    QTest::addRow("remote: a drive share of another server") << "N" << "\\\\OTHER\\C$\\Cfg\\" << true;
    QTest::addRow("remote: a UNC path with slashes") << "N" << "//OTHER/share/" << true;
    QTest::addRow("remote: a server without a share") << "N" << "\\\\OTHER\\" << false;
    QTest::addRow("remote: a local drive path") << "N" << "C:\\Cfg\\" << false;
    // "C:Cfg" is relative to the current folder of drive C, so it too depends on the machine that
    // reads it.
    QTest::addRow("remote: a drive-relative path") << "N" << "C:Cfg\\" << false;
    QTest::addRow("remote: a rooted path") << "N" << "\\Cfg\\" << false;
    QTest::addRow("remote: a relative path") << "N" << "Cfg\\" << false;
    QTest::addRow("remote: a path of this machine") << "N" << "/srv/cfg/" << false;
    QTest::addRow("remote: a device path") << "N" << "\\\\.\\C:\\Cfg\\" << false;
    QTest::addRow("remote: a long local path") << "N" << "\\\\?\\C:\\Cfg\\" << false;
    QTest::addRow("remote: localhost") << "N" << "\\\\LocalHost\\C$\\Cfg\\" << false;
    QTest::addRow("remote: a loopback address") << "N" << "\\\\127.0.0.1\\C$\\Cfg\\" << false;
}

void tst_filePaths::pathAllowedForTarget()
{
    QFETCH(QString, computer);
    QFETCH(QString, windowsPath);
    QFETCH(bool, allowed);
    // Filled in by hand, with an empty computer name for the local computer.
    machineTarget target;
    target.computer = computer.toStdString();
    QCOMPARE(::pathAllowedForTarget(target, windowsPath), allowed);
}

QTEST_GUILESS_MAIN(tst_filePaths)
#include "tst_filePaths.moc"
