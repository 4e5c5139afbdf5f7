/*
 * Checks how the panel chooses between OpenGL and OpenGL ES when it is built, from the command
 * line and from a property file in the store's folder. Each row writes or omits that file, builds
 * a panel and compares its file names and its "OES" menu entry with the expected target. A lone
 * --oes decides for this run and takes the entry away; otherwise the file's first line decides.
 * The choice must leave the file as it was.
 */
#include "app/drvTuner.h"
#include "app/startup.h"
#include "testPanelStart.h"
#include "model/targetFiles.h"
#include "modalCloser.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Null means that the first menu has no such entry, which decision() uses as the sign of a run
// fixed by the command line.
QAction* fileMenuAction(drvTuner& panel, const QString& text)
{
    const QList<QAction*> menus = panel.panelMenuBar()->actions();
    for (QAction* action : menus.first()->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Whether the program's start reads the command line as choosing OpenGL ES for this run.
bool oesForThisRun(const QByteArrayList& arguments)
{
    // oesArgument() wants writable char pointers, so they are taken from a local copy that lives
    // until the call returns.
    QByteArrayList copies = arguments;
    std::vector<char*> argv;
    for (QByteArray& text : copies)
        argv.push_back(text.data());
    return oesArgument(static_cast<int>(argv.size()), argv.data());
}
}  // namespace

class tst_target : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void decision_data();
    void decision();

private:
    QTemporaryDir storeRoot;
};

void tst_target::initTestCase()
{
    qputenv("DRVTUNER_ROOT", storeRoot.path().toLocal8Bit());
}

void tst_target::decision_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("propertyContent");  // null: no property file
    QTest::addColumn<bool>("oes");
    QTest::addColumn<bool>("entryPresent");

    const QByteArrayList plain{"drvTuner"};
    QTest::addRow("no property file") << plain << QByteArray() << false << true;
    QTest::addRow("OES") << plain << QByteArray("OES") << true << true;
    // The line end is not part of the word, but a blank is: "OES\n" selects OpenGL ES, while "OES
    // " in a row below does not.
    QTest::addRow("OES with a line end") << plain << QByteArray("OES\n") << true << true;
    QTest::addRow("OES on the first of two lines") << plain << QByteArray("OES\nOGL") << true << true;
    QTest::addRow("lower case") << plain << QByteArray("oes") << false << true;
    QTest::addRow("OES and a blank") << plain << QByteArray("OES ") << false << true;
    QTest::addRow("OGL") << plain << QByteArray("OGL") << false << true;
    QTest::addRow("empty file") << plain << QByteArray("") << false << true;
    // The option outranks the file, and the menu entry that would change the file is not offered.
    QTest::addRow("--oes alone over OGL") << QByteArrayList{"drvTuner", "--oes"} << QByteArray("OGL") << true
                                          << false;
    QTest::addRow("--oes alone, no file") << QByteArrayList{"drvTuner", "--oes"} << QByteArray() << true << false;
    // With anything beside it --oes is ignored, so the file's OGL decides and the entry is back.
    QTest::addRow("--oes with a second argument")
        << QByteArrayList{"drvTuner", "--oes", "-computerName:x"} << QByteArray("OGL") << false << true;
    QTest::addRow("--OES") << QByteArrayList{"drvTuner", "--OES"} << QByteArray() << false << true;
}

void tst_target::decision()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, propertyContent);
    QFETCH(bool, oes);
    QFETCH(bool, entryPresent);

    QTemporaryDir programFolder;
    // Kept in the machine store's folder, which the package owns, never in the program's folder.
    const QString propertyPath = storeRoot.filePath(".drvTunerProp");
    // All rows share storeRoot, so the file of the row before has to go first.
    QFile::remove(propertyPath);
    // Testing for null rather than for empty lets a row ask for a file without any bytes.
    if (!propertyContent.isNull()) {
        QFile file(propertyPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(propertyContent);
    }
    // Read after the block above has closed the file, since writing out its buffer would still
    // change the time. Without a file the time is invalid, here and at the end.
    const QDateTime writtenAt = QFileInfo(propertyPath).lastModified();

    drvTuner panel(testPanelStart(programFolder.path(), startupMachineTarget(nullptr), oesForThisRun(arguments)));
    QCOMPARE(panel.isOesTarget(), oes);
    // The three names are compared with the target's own table, so a panel that mixes files of
    // both targets fails.
    const targetFiles& expected = oes ? openGLESFiles() : openGLFiles();
    QCOMPARE(panel.context().descriptionFileName(), expected.descriptionFileName);
    QCOMPARE(panel.context().configFileName(), expected.configFileName);
    QCOMPARE(panel.context().sourceBaseName(), expected.sourceBaseName);

    QAction* oesEntry = fileMenuAction(panel, "OES");
    QCOMPARE(oesEntry != nullptr, entryPresent);
    // Where the entry is offered, its tick must show the target in use.
    if (oesEntry) {
        QVERIFY(oesEntry->isCheckable());
        QCOMPARE(oesEntry->isChecked(), oes);
    }
    QVERIFY(fileMenuAction(panel, "E&xit"));

    // Deciding never writes the property file.
    QCOMPARE(QFile::exists(propertyPath), !propertyContent.isNull());
    QCOMPARE(QFileInfo(propertyPath).lastModified(), writtenAt);
}

QTEST_MAIN(tst_target)
#include "tst_target.moc"
