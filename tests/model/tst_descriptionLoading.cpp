/*
 * Starts a whole panel on a simulated machine and checks what it has loaded: pages, window
 * geometry, setting values and messages. Each test first puts its descriptions, configuration
 * files and registry values in place and then calls startPanel(), since the loading under test
 * happens at the start. The checks afterwards read the running panel and the messages that the
 * machine collected. The machine is the one piece of state the tests share, and init() replaces it
 * before each run.
 */
#include "app/drvTuner.h"
#include "model/settingsCore.h"
#include "pages/configItem.h"
#include "pages/pageTabWidget.h"
#include "pages/tab.h"
#include "panelMachine.h"

#include <QAction>
#include <QDir>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Differs from the defaults in all three values: with two-pages-stored-values.xml, whose defaults
// read 1, 0, 0, it gives 8, 1, 1. The value text alone therefore tells whether a value came from
// this file.
const QByteArray storedValues = QByteArrayLiteral(
    "<OpenGL><Private><anisotropy>8</anisotropy><mipmaps>1</mipmaps><logLevel>1</logLevel></Private></OpenGL>");

// The loaded values of every page's settings, built or not.
QStringList valueTexts(const drvTuner& panel)
{
    // The texts carry no names, so the expected lists depend on the order of allSettings(). In
    // "8", "1", "0" a setting is known by its position alone.
    QStringList texts;
    for (const int setting : panel.settings()->allSettings())
        texts.append(panel.settings()->values().valueText(setting));
    return texts;
}

// The one Tab gives the description a page, so an empty argument still makes a complete
// description, just without Preferences.
QByteArray descriptionWithPreferences(const QByteArray& preferences)
{
    return QByteArrayLiteral("<Description>") + preferences + QByteArrayLiteral("<Tab Name=\"Only\"/></Description>");
}
}  // namespace

class tst_descriptionLoading : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesInDocumentOrder();
    void currentFolderFirst();
    void installedDescriptionLast_data();
    void installedDescriptionLast();
    void cutOffDescriptionKeepsLeadingPages();
    void preferences_data();
    void preferences();
    void sysPathHoldsTheConfigurationFile();
    void previousConfigurationFile_data();
    void previousConfigurationFile();
    void saveDisabledAfterLoading_data();
    void saveDisabledAfterLoading();
    void restoreDefaults();

private:
    // Belongs to the running test or data row, and is null between cleanup() and the next init().
    std::unique_ptr<panelMachine> machine;
};

// Qt Test calls init() before and cleanup() after each data row, not just each test function, so
// rows of one table don't share a machine.
void tst_descriptionLoading::init() { machine = std::make_unique<panelMachine>(); }

void tst_descriptionLoading::cleanup() { machine.reset(); }

void tst_descriptionLoading::pagesInDocumentOrder()
{
    machine->putDescription(panelMachine::fixture("pages-in-document-order.xml"));
    const auto panel = machine->startPanel();
    pageTabWidget* tabs = panel->pageWidget();

    QCOMPARE(tabs->count(), 3);
    QCOMPARE(panel->pages().size(), 3);
    // The second title is empty. Such a page still gets a tab and keeps its place, so the third
    // one doesn't move up.
    const QStringList titles{"First", "", "Third"};
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->tabText(i), titles.at(i));
        // A tab holds a scroll area and the page sits inside it, so tabs->widget(i) is not the
        // page itself. With widgetResizable off, the page keeps its own size and is scrolled when
        // the tab is smaller.
        auto* scrollArea = qobject_cast<QScrollArea*>(tabs->widget(i));
        QVERIFY(scrollArea);
        QCOMPARE(scrollArea->widget(), panel->pages().at(i));
        QVERIFY(!scrollArea->widgetResizable());
    }
    // The tab of this page reads "Third" while its source name is "Last": the two come apart and
    // can't stand in for each other.
    QCOMPARE(panel->pages().at(2)->sourceName(), QStringLiteral("Last"));
    QCOMPARE(tabs->elideMode(), Qt::ElideRight);
    QVERIFY(machine->messages().isEmpty());
}

void tst_descriptionLoading::currentFolderFirst()
{
    // Both folders hold a description, each with a page named after its folder. A single tab with
    // the current folder's name shows that one file is used alone and the two are not merged.
    machine->putDescription("<Description><Tab Name=\"Program folder\"/></Description>");
    machine->putDescriptionInCurrentFolder("<Description><Tab Name=\"Current folder\"/></Description>");
    const auto panel = machine->startPanel();

    QCOMPARE(panel->pageWidget()->count(), 1);
    QCOMPARE(panel->pageWidget()->tabText(0), QStringLiteral("Current folder"));
}

// A description written to a folder has that folder's name as its page title, so the pages column
// says which folder is expected to win.
void tst_descriptionLoading::installedDescriptionLast_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("pages");

    QTest::addRow("share/drvTuner only") << QStringList{"share/drvTuner"} << QStringList{"share/drvTuner"};
    QTest::addRow("program folder before share/drvTuner")
        << QStringList{"bin", "share/drvTuner"} << QStringList{"bin"};
    QTest::addRow("current folder before share/drvTuner")
        << QStringList{"current", "share/drvTuner"} << QStringList{"current"};
    // With no description anywhere the panel still starts, without pages and without a message.
    QTest::addRow("nowhere") << QStringList{} << QStringList{};
}

// An installed panel in bin/ finds the shipped descriptions in share/drvTuner beside it.
void tst_descriptionLoading::installedDescriptionLast()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, pages);
    QTemporaryDir installation;
    // Both folders exist in every row, even where no description is written to them. The panel is
    // started from bin each time, so that folder has to be there.
    QVERIFY(QDir(installation.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(installation.path()).mkpath(QStringLiteral("share/drvTuner")));
    for (const QString& folder : folders) {
        const QByteArray description = "<Description><Tab Name=\"" + folder.toUtf8() + "\"/></Description>";
        if (folder == QLatin1String("current"))
            machine->putDescriptionInCurrentFolder(description);
        else
            panelMachine::writeFile(installation.filePath(folder + QStringLiteral("/glDescription.xml")), description);
    }
    // Passes the temporary bin as the program folder, which lets share/drvTuner be found beside it
    // without a real installation.
    const auto panel = machine->startPanel(startupMachineTarget(nullptr), installation.filePath(QStringLiteral("bin")));

    QStringList titles;
    for (int i = 0; i < panel->pageWidget()->count(); ++i)
        titles.append(panel->pageWidget()->tabText(i));
    QCOMPARE(titles, pages);
    QVERIFY(machine->messages().isEmpty());
}

void tst_descriptionLoading::cutOffDescriptionKeepsLeadingPages()
{
    machine->putDescription(panelMachine::fixture("description-cut-off.xml"));
    const auto panel = machine->startPanel();

    // At least two, not exactly two: the test leaves open whether the page in which the text
    // breaks off appears, but the pages before it must be there.
    QVERIFY(panel->pageWidget()->count() >= 2);
    QCOMPARE(panel->pageWidget()->tabText(0), QStringLiteral("First"));
    QCOMPARE(panel->pageWidget()->tabText(1), QStringLiteral("Second"));
    QCOMPARE(panel->settings()->description().pages.at(1).settings.size(), 1);
    // The damage is reported once, and the pages already read stay in use.
    QCOMPARE(machine->messages().size(), 1);
    QVERIFY(machine->messages().first().contains(QStringLiteral(" is not well-formed and could not be read whole.")));
}

void tst_descriptionLoading::preferences_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QRect>("geometry");

    // QRect takes x, y, width and height, so the defaults are position 200, 200 and size 600 by
    // 600.
    QTest::addRow("no description") << QByteArray() << QRect(200, 200, 600, 600);
    QTest::addRow("no Preferences") << descriptionWithPreferences("") << QRect(200, 200, 600, 600);
    QTest::addRow("all four") << descriptionWithPreferences(R"(<Preferences X="50" Y="60" Width="800" Height="500"/>)")
                              << QRect(50, 60, 800, 500);
    // Each attribute is judged by itself. "800px" is not a number and leaves the width at 600,
    // while the X beside it still takes effect.
    QTest::addRow("Width 800px keeps 600, X -20 moves the window")
        << descriptionWithPreferences(R"(<Preferences Width="800px" X="-20"/>)") << QRect(-20, 200, 600, 600);
    QTest::addRow("empty and hexadecimal values keep the defaults")
        << descriptionWithPreferences(R"(<Preferences Height="" Y="0x40"/>)") << QRect(200, 200, 600, 600);
    // The second element is ignored even for X, which the first doesn't set: x stays 200 and the
    // width is 700, not 10 and 900.
    QTest::addRow("only the first Preferences counts")
        << descriptionWithPreferences(R"(<Preferences Width="700"/><Preferences Width="900" X="10"/>)")
        << QRect(200, 200, 700, 600);
}

void tst_descriptionLoading::preferences()
{
    QFETCH(QByteArray, description);
    QFETCH(QRect, geometry);

    if (!description.isEmpty())
        machine->putDescription(description);
    const auto panel = machine->startPanel();

    QCOMPARE(panel->geometry(), geometry);
}

void tst_descriptionLoading::sysPathHoldsTheConfigurationFile()
{
    machine->putDescription(panelMachine::fixture("sysPath-first-counts.xml"));
    // The panel sees this folder as C:\Settings\. The file in it holds 8 for anisotropy and the
    // one from putConfigFile() holds 2, so reading 8 proves that the SysPath folder was used. The
    // other two values in storedValues have no setting in this description and add nothing to the
    // list.
    const QString folder = machine->store.addFolder(QStringLiteral("C$/Settings"));
    panelMachine::writeFile(folder + QStringLiteral("/glConfig.xml"), storedValues);
    machine->putConfigFile("<OpenGL><Private><anisotropy>2</anisotropy></Private></OpenGL>");
    const auto panel = machine->startPanel();

    QCOMPARE(panel->configDirectory(), QStringLiteral("C:\\Settings\\"));
    QCOMPARE(valueTexts(*panel), QStringList{"8"});
}

void tst_descriptionLoading::previousConfigurationFile_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("damaged");

    QTest::addRow("none") << QByteArray() << QStringList{"1", "0", "0"} << false;
    QTest::addRow("well-formed") << storedValues << QStringList{"8", "1", "1"} << false;
    // The file is well-formed, so there is no message, but a value outside Private is not read and
    // the default 1 stays.
    QTest::addRow("without Private") << QByteArray("<OpenGL><anisotropy>8</anisotropy></OpenGL>")
                                     << QStringList{"1", "0", "0"} << false;
    // Values read before the break are kept: 8 and 1 come from the file, and the third setting
    // stays at its default 0.
    QTest::addRow("cut off after two values") << panelMachine::fixture("config-cut-off.xml")
                                              << QStringList{"8", "1", "0"} << true;
    QTest::addRow("not XML at all") << QByteArray("anisotropy=8\n") << QStringList{"1", "0", "0"} << true;
    // QByteArray("") is empty but not null, unlike the QByteArray() of the first row. The isNull()
    // check in the test therefore writes a file of zero bytes here and no file there. With
    // isEmpty() neither row would have a file, and this one would wait in vain for its message.
    QTest::addRow("empty file") << QByteArray("") << QStringList{"1", "0", "0"} << true;
}

void tst_descriptionLoading::previousConfigurationFile()
{
    QFETCH(QByteArray, config);
    QFETCH(QStringList, values);
    QFETCH(bool, damaged);

    machine->putDescription(panelMachine::fixture("two-pages-stored-values.xml"));
    if (!config.isNull())
        machine->putConfigFile(config);
    const auto panel = machine->startPanel();

    QCOMPARE(valueTexts(*panel), values);
    if (!damaged) {
        QVERIFY(machine->messages().isEmpty());
        return;
    }
    const QString path = panel->configDirectory() + QStringLiteral("glConfig.xml");
    QCOMPARE(machine->messages().size(), 1);
    // The space after the path matters: the path of the .bak file begins with the same text, so
    // without the space that name alone would satisfy the check.
    QVERIFY2(machine->messages().first().contains(path + QStringLiteral(" ")), qPrintable(machine->messages().first()));
    QVERIFY(machine->messages().first().contains(path + QStringLiteral(".bak")));
    // Starting from defaults, or from the readable part of a damaged file, doesn't count as a
    // change to be saved.
    QVERIFY(!panel->hasUnsavedChanges());
}

void tst_descriptionLoading::saveDisabledAfterLoading_data()
{
    QTest::addColumn<bool>("withDescription");
    QTest::addColumn<QStringList>("values");

    QTest::addRow("no description") << false << QStringList{};
    QTest::addRow("stored and registry values applied") << true << QStringList{"12", "1", "1"};
}

void tst_descriptionLoading::saveDisabledAfterLoading()
{
    QFETCH(bool, withDescription);
    QFETCH(QStringList, values);

    if (withDescription) {
        // Turns the anisotropy setting from one kept in the configuration file into one kept in
        // the registry. The file still says 8 and the registry 12, so the expected 12 shows which
        // of them was read.
        machine->putDescription(panelMachine::fixture("two-pages-stored-values.xml")
                                    .replace("MangledName=\"anisotropy\"", "RegistryKey=\"Anisotropy\""));
        machine->store.setDword(machine->adapterKey, QStringLiteral("Anisotropy"), 12);
        machine->putConfigFile(storedValues);
    }
    const auto panel = machine->startPanel();

    QCOMPARE(valueTexts(*panel), values);
    QCOMPARE(panel->pageWidget()->count(), withDescription ? 2 : 0);
    QVERIFY(!panel->hasUnsavedChanges());
    QVERIFY(!panel->saveConfAction()->isEnabled());
    // Values from the file count as modified; a registry value only read does not, so no save rewrites it.
    const settingValues& loaded = panel->settings()->values();
    // The setting with a registry key must report false and one without a key true. Without a
    // description there are no settings and the loop checks nothing.
    for (const int setting : panel->settings()->allSettings())
        QCOMPARE(loaded.isModified(setting), loaded.description(setting).registryKey.isEmpty());
}

void tst_descriptionLoading::restoreDefaults()
{
    machine->putDescription(panelMachine::fixture("two-pages-stored-values.xml"));
    machine->putConfigFile(storedValues);
    const auto panel = machine->startPanel();
    // setDefaultForTab() works on the page in view, so the second page is selected first. From 8,
    // 1, 1 only the third value changes, to 0; setDefault() then resets the first page as well,
    // giving 1, 0, 0.
    panel->pageWidget()->setCurrentIndex(1);

    panel->setDefaultForTab();
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    QCOMPARE(valueTexts(*panel), (QStringList{"8", "1", "0"}));
    QVERIFY(panel->hasUnsavedChanges());

    panel->setDefault();
    QCOMPARE(valueTexts(*panel), (QStringList{"1", "0", "0"}));
    QVERIFY(panel->saveConfAction()->isEnabled());
}

// The panel is built from widgets, which need a full application object and not just a
// QCoreApplication.
QTEST_MAIN(tst_descriptionLoading)
#include "tst_descriptionLoading.moc"
