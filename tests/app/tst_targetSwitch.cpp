/*
 * Triggers the panel's "OES" entry and checks what follows: the other target's word in the
 * property file, one message to the user and the end of the application's event loop. Each row
 * prepares the file, builds a panel that reads it, queues the trigger and then runs the loop, so
 * the switch happens inside it. The file is read back only after the loop has ended.
 */
#include "app/drvTuner.h"
#include "testPanelStart.h"
#include "modalCloser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Switching the target ends the event loop, so every case runs the application's own loop.
class tst_targetSwitch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void switchWritesTheWordAndEnds_data();
    void switchWritesTheWordAndEnds();

private:
    QTemporaryDir storeRoot;
};

void tst_targetSwitch::initTestCase()
{
    qputenv("DRVTUNER_ROOT", storeRoot.path().toLocal8Bit());
}

void tst_targetSwitch::switchWritesTheWordAndEnds_data()
{
    QTest::addColumn<QByteArray>("before");  // null: no property file; "dir": the name is a folder
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("messages");

    const QString toOes = "drvTuner target is changed to OES, the app will exit, please re-run it to load OES configs.";
    const QString toOgl = "drvTuner target is changed to OGL, the app will exit, please re-run it to load OGL configs.";
    // Without a file the panel starts with OpenGL, so triggering the entry ticks it.
    QTest::addRow("tick OES") << QByteArray() << QByteArray("OES") << QStringList{toOes};
    // The old content is replaced as a whole: "OES\n" becomes "OGL" with no line end left over.
    QTest::addRow("untick OES") << QByteArray("OES\n") << QByteArray("OGL") << QStringList{toOgl};
}

void tst_targetSwitch::switchWritesTheWordAndEnds()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, messages);

    QTemporaryDir programFolder;
    // Kept in the machine store's folder, which the package owns: an installed panel never writes
    // into its program folder.
    const QString propertyPath = storeRoot.filePath(".drvTunerProp");
    // The rows share storeRoot, and the first one leaves a file behind that would decide the
    // second one's target.
    QFile::remove(propertyPath);
    if (before == "dir") {
        QVERIFY(QDir(storeRoot.path()).mkdir(".drvTunerProp"));
    } else if (!before.isNull()) {
        // The file closes at the end of this block, so its content is on disk before the panel is
        // built.
        QFile file(propertyPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }

    drvTuner panel(testPanelStart(programFolder.path()));
    panel.show();
    QAction* oesEntry = nullptr;
    for (QAction* action : panel.panelMenuBar()->actions().first()->menu()->actions())
        if (action->text() == "OES")
            oesEntry = action;
    QVERIFY(oesEntry);

    modalCloser closer;
    // Queued rather than called directly, because asking an event loop to end has no effect before
    // exec() has started it.
    QTimer::singleShot(0, oesEntry, &QAction::trigger);
    QTimer guard;  // ends a loop that the switch failed to end
    guard.setSingleShot(true);
    // The code 99 differs from the 0 of a proper end, so a switch that does not end the loop fails
    // the comparison after ten seconds instead of hanging.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(closer.texts(), messages);

    if (after == "dir") {
        QVERIFY(QFileInfo(propertyPath).isDir());
    } else {
        QFile file(propertyPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares the exact bytes, so an added line end would fail.
        QCOMPARE(file.readAll(), after);
    }
    QVERIFY(!QFileInfo::exists(programFolder.filePath(".drvTunerProp")));
}

QTEST_MAIN(tst_targetSwitch)
#include "tst_targetSwitch.moc"
