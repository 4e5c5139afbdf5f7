/*
 * Each test starts two panels on the same files. The first gets a description that
 * readDescriptionAhead began to read earlier; the second is started by the machine afterwards and
 * reads the files itself. The tests then compare what the two show, by page names or setting
 * values, and the messages each gave. The machine keeps one growing list of messages, so the first
 * panel's have to be copied before the second panel starts. Both tests skip unless run by root.
 */
#include "app/descriptionReadAhead.h"
#include "app/drvTuner.h"
#include "model/descriptionAhead.h"
#include "model/settingsCore.h"
#include "model/targetFiles.h"
#include "pages/tab.h"
#include "panelMachine.h"
#include "testPanelStart.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

namespace {
// Names come in the order of the panel's pages, so comparing two of these lists compares the page
// order too.
QStringList pageNames(const drvTuner& panel)
{
    QStringList names;
    for (const tab* page : panel.pages())
        names.append(page->name());
    return names;
}

// The loaded values of every page's settings, built or not.
QStringList valueTexts(const drvTuner& panel)
{
    QStringList texts;
    for (const int setting : panel.settings()->allSettings())
        texts.append(panel.settings()->values().valueText(setting));
    return texts;
}

// What happens to the description files between the program's start and the panel's loading.
enum class change { none, rewritten, removedWithAnotherInProgramFolder, putOnlyAfterStart };
}  // namespace
// The macro specialises a Qt template and so has to stand outside the unnamed namespace. It lets
// the enum serve as a test data column.
Q_DECLARE_METATYPE(change)

// The program's start reads the description ahead; whatever happens to the files until the panel
// loads, the panel shows what a panel started then, without reading ahead, shows.
class tst_descriptionReadAhead : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data to fill the rows for the slot of the same name, then
    // runs that slot once for each row.
    void panelShowsTheFileItFinds_data();
    void panelShowsTheFileItFinds();
    void configurationFileFromItsFolder_data();
    void configurationFileFromItsFolder();
};

void tst_descriptionReadAhead::panelShowsTheFileItFinds_data()
{
    QTest::addColumn<change>("between");
    QTest::addRow("unchanged") << change::none;
    QTest::addRow("rewritten") << change::rewritten;
    QTest::addRow("removed, another in the program folder") << change::removedWithAnotherInProgramFolder;
    // Nothing lies in the current folder while the description is read ahead, yet the panel has to
    // show the file that is there when it loads.
    QTest::addRow("put in place only after the start") << change::putOnlyAfterStart;
}

void tst_descriptionReadAhead::panelShowsTheFileItFinds()
{
    if (geteuid() != 0)
        QSKIP("the description is read ahead only for the administrator (root)");
    QFETCH(change, between);
    const QByteArray first = panelMachine::fixture(QStringLiteral("faulty-setting-on-last-page.xml"));
    const QByteArray second = panelMachine::fixture(QStringLiteral("pages-in-document-order.xml"));
    panelMachine machine;
    // The name is later handed to QFile::remove as it stands, so the removal relies on the
    // process's current folder being the one the machine writes to.
    const QString currentFile = openGLFiles().descriptionFileName;
    if (between != change::putOnlyAfterStart)
        machine.putDescriptionInCurrentFolder(first);

    QByteArray program("drvTuner");
    char* argv[] = {program.data()};
    // The panel gets this object as a plain pointer. Being declared before the panel, it is
    // destroyed after it.
    const std::unique_ptr<descriptionAhead> ahead = readDescriptionAhead(1, argv);
    // Time for the thread to have read the file before it changes (it takes far less).
    QTest::qSleep(50);
    switch (between) {
    case change::none:
        break;
    case change::rewritten:
        machine.putDescriptionInCurrentFolder(second);
        break;
    case change::removedWithAnotherInProgramFolder:
        // If the removal failed, the panel would rightly go on showing the first description, so
        // the row stops here instead of comparing.
        QVERIFY(QFile::remove(currentFile));
        machine.putDescription(second);
        break;
    case change::putOnlyAfterStart:
        machine.putDescriptionInCurrentFolder(second);
        break;
    }
    panelStart start = testPanelStart(machine.programFolderPath().chopped(1));
    start.readAhead = ahead.get();
    const drvTuner readAhead(start);
    // Has to be taken before the second panel starts. If the first gave two messages, the second's
    // begin at index 2, which is where mid() cuts below.
    const QStringList aheadMessages = machine.messages();

    const auto readThen = machine.startPanel();
    QCOMPARE(pageNames(readAhead), pageNames(*readThen));
    QCOMPARE(aheadMessages, machine.messages().mid(aheadMessages.size()));
    QCOMPARE(readAhead.settings()->values().count(), readThen->settings()->values().count());
    // Two panels without pages would pass the comparisons above, so at least one page is required.
    QVERIFY(!pageNames(readAhead).isEmpty());
}

// The configuration file is read while the description is parsed ahead, from the Windows folder;
// the panel shows the values and messages of the folder the description names all the same.
void tst_descriptionReadAhead::configurationFileFromItsFolder_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QByteArray>("inWindowsFolder");
    // The texts expected for all the settings of the description, in the order of allSettings().
    // The lists are compared whole, so the number of settings counts too: three in the first two
    // rows, one in the last.
    QTest::addColumn<QStringList>("values");
    const QByteArray anisotropy2("<OpenGL><Private><anisotropy>2</anisotropy></Private></OpenGL>");
    QTest::addRow("Windows folder") << QStringLiteral("two-pages-stored-values.xml") << anisotropy2
                                    << QStringList{"2", "0", "0"};
    QTest::addRow("Windows folder, damaged") << QStringLiteral("two-pages-stored-values.xml")
                                             << panelMachine::fixture(QStringLiteral("config-cut-off.xml"))
                                             << QStringList{"8", "1", "0"};
    // The Windows folder holds 2 and the named folder 8. The expected 8 shows that what was read
    // early from the Windows folder does not win.
    QTest::addRow("the folder the description names") << QStringLiteral("sysPath-first-counts.xml") << anisotropy2
                                                       << QStringList{"8"};
}

void tst_descriptionReadAhead::configurationFileFromItsFolder()
{
    if (geteuid() != 0)
        QSKIP("the description is read ahead only for the administrator (root)");
    QFETCH(QString, description);
    QFETCH(QByteArray, inWindowsFolder);
    QFETCH(QStringList, values);
    panelMachine machine;
    machine.putDescriptionInCurrentFolder(panelMachine::fixture(description));
    machine.putConfigFile(inWindowsFolder);
    const QString namedFolder = machine.store.addFolder(QStringLiteral("C$/Settings"));
    // Written for every row, also where the description does not name this folder. In the first
    // row the expected 2 shows that this 8 is left alone.
    panelMachine::writeFile(namedFolder + QStringLiteral("/glConfig.xml"),
                            "<OpenGL><Private><anisotropy>8</anisotropy></Private></OpenGL>");

    QByteArray program("drvTuner");
    char* argv[] = {program.data()};
    // All files are in place by now, because the configuration file may be read as soon as this
    // call has started its work.
    const std::unique_ptr<descriptionAhead> ahead = readDescriptionAhead(1, argv);
    panelStart start = testPanelStart(machine.programFolderPath().chopped(1));
    start.readAhead = ahead.get();
    const drvTuner readAhead(start);
    const QStringList aheadMessages = machine.messages();

    const auto readThen = machine.startPanel();
    // Both panels are held against the written-out values, not just against each other, so a
    // mistake they share fails as well.
    QCOMPARE(valueTexts(readAhead), values);
    QCOMPARE(valueTexts(*readThen), values);
    QCOMPARE(aheadMessages, machine.messages().mid(aheadMessages.size()));
}

QTEST_MAIN(tst_descriptionReadAhead)
#include "tst_descriptionReadAhead.moc"
