/*
 * Checks how the Windows folder of a computer becomes a path that can be opened from here.
 * toRemotePath rewrites a drive path to the computer's drive share, and windowsDirectory reads
 * SystemRoot, falls back to a default folder and ends the result with a backslash. Both take a
 * machineTarget, and a null computer name stands for the local computer.
 */
#include "common/testMachineStore.h"
#include "machine/registry.h"
#include "machine/startupTarget.h"
#include "machine/windowsDirectory.h"

#include <QTest>

// The slots are named like the functions they test, so their bodies call those with a leading
// "::"; otherwise the name would mean the member.
class tst_windowsFolder : public QObject {
    Q_OBJECT

private slots:
    void toRemotePath_data();
    void toRemotePath();
    void windowsDirectory_data();
    void windowsDirectory();
};

void tst_windowsFolder::toRemotePath_data()
{
    QTest::addColumn<QByteArray>("computer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    const QByteArray remote("N");
    // Null, not merely empty: the tests turn it into a nullptr, whereas constData() would give a
    // pointer to an empty string.
    const QByteArray local;
    QTest::addRow("drive path on a remote computer") << remote << "C:\\Windows" << "\\\\N\\C$\\Windows";
    QTest::addRow("drive root keeps its letter case") << remote << "c:\\" << "\\\\N\\c$\\";
    // A drive counts only with a separator after the colon, so these two characters stay as they
    // are.
    QTest::addRow("two characters only") << remote << "C:" << "C:";
    QTest::addRow("slash after the colon") << remote << "C:/Windows" << "\\\\N\\C$\\Windows";
    QTest::addRow("drive root with a slash") << remote << "d:/" << "\\\\N\\d$\\";
    QTest::addRow("no drive") << remote << "Windows" << "Windows";
    // The rest of the path must not pass through an 8-bit encoding, which would lose these
    // characters.
    QTest::addRow("rest kept beyond Latin-1")
        << remote << QStringLiteral("D:\\\u8bbe\u7f6e") << QStringLiteral("\\\\N\\D$\\\u8bbe\u7f6e");
    QTest::addRow("local drive root") << local << "c:\\" << "c:\\";
    QTest::addRow("local drive path") << local << "C:\\Windows" << "C:\\Windows";
}

void tst_windowsFolder::toRemotePath()
{
    QFETCH(QByteArray, computer);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const machineTarget target = startupMachineTarget(computer.isNull() ? nullptr : computer.constData());

    ::toRemotePath(target, path);
    QCOMPARE(path, expected);
}

void tst_windowsFolder::windowsDirectory_data()
{
    // The store holds the local computer and N; "SystemRoot" is set on `seededComputer` unless null.
    QTest::addColumn<QByteArray>("computer");
    QTest::addColumn<QString>("seededComputer");
    QTest::addColumn<QString>("systemRoot");
    QTest::addColumn<QString>("expected");

    const QByteArray local;
    // A null string skips setSystemRoot, so the value is absent; "" stores an empty value. Both
    // lead to the default folder.
    const QString noValue;
    QTest::addRow("local folder lower-cased") << local << "local" << "C:\\WINDOWS" << "c:\\windows\\";
    // The default keeps its capital letters: only a folder read from the local registry is
    // lower-cased.
    QTest::addRow("local folder not set") << local << "local" << noValue << "C:\\Windows\\";
    QTest::addRow("local folder empty") << local << "local" << "" << "C:\\Windows\\";
    QTest::addRow("remote drive D") << QByteArray("N") << "N" << "D:\\Win" << "\\\\N\\D$\\Win\\";
    QTest::addRow("remote folder not lower-cased") << QByteArray("N") << "N" << "C:\\WINDOWS" << "\\\\N\\C$\\WINDOWS\\";
    QTest::addRow("remote folder with slashes") << QByteArray("N") << "N" << "C:/Windows" << "\\\\N\\C$\\Windows\\";
    QTest::addRow("remote folder without a drive") << QByteArray("N") << "N" << "Windows" << "Windows\\";
    // The local D:\Win must not be used for N, which gets the default folder on its own c$ share.
    QTest::addRow("remote folder not set") << QByteArray("N") << "local" << "D:\\Win" << "\\\\N\\c$\\Windows\\";
    QTest::addRow("remote computer unreachable") << QByteArray("M") << "N" << "D:\\Win" << "\\\\M\\c$\\Windows\\";
}

void tst_windowsFolder::windowsDirectory()
{
    QFETCH(QByteArray, computer);
    QFETCH(QString, seededComputer);
    QFETCH(QString, systemRoot);
    QFETCH(QString, expected);
    testMachineStore store;
    // N is there in each row, which leaves M as the unreachable computer.
    store.addComputer(QStringLiteral("N"));
    if (!systemRoot.isNull())
        store.setSystemRoot(systemRoot.toLatin1(), seededComputer);
    const machineTarget target = startupMachineTarget(computer.isNull() ? nullptr : computer.constData());

    QCOMPARE(::windowsDirectory(target), expected);
}

QTEST_GUILESS_MAIN(tst_windowsFolder)
#include "tst_windowsFolder.moc"
