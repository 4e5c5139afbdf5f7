/*
 * Checks that a page of the panel gets its widgets only when it is first shown, and that this
 * delay changes neither the values shown, the messages nor the saved data. The tests prepare a
 * machine with a description, and mostly also an earlier config file and a stored value, before
 * starting the panel, since loading happens at the start. They then read the pages through their
 * child widgets and the results through the saved file and the machine's store.
 */
#include "app/drvTuner.h"
#include "everyPage.h"
#include "model/settingsCore.h"
#include "pages/configItem.h"
#include "pages/pageTabBar.h"
#include "pages/pageTabWidget.h"
#include "pages/tab.h"
#include "panelMachine.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {
// Values that differ from the defaults, so a page showing them must have loaded them: logLevel 2
// appears on the first page and "stored" on the last.
const QByteArray previousFile =
    QByteArrayLiteral("<OpenGL><Private><logLevel>2</logLevel><ShaderCache>stored</ShaderCache></Private></OpenGL>");

// What the widgets of a page show, in their order on the page; a bit's box by its tool tip.
QStringList shownValues(const tab& page)
{
    QStringList shown;
    // The search is recursive and also finds the line edits inside spin and combo boxes. Those are
    // left out below, otherwise a spin box at 2 would be listed twice.
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        if (const auto* box = qobject_cast<const QCheckBox*>(widget))
            shown.append((box->text().isEmpty() ? box->toolTip() : box->text()) + (box->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off")));
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            shown.append(combo->currentText());
        else if (const auto* spin = qobject_cast<const QSpinBox*>(widget))
            shown.append(QString::number(spin->value()));
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit && !edit->parent()->inherits("QSpinBox")
                 && !edit->parent()->inherits("QComboBox"))
            shown.append(edit->text());
    }
    return shown;
}

// Demands all three signs, so a page that has widgets but does not report itself as built fails as
// well.
bool isEmptyPage(const tab& page)
{
    return !page.isBuilt() && page.items().isEmpty() && page.findChildren<QWidget*>().isEmpty();
}

// Searches the second menu of the menu bar by exact text, ampersand included; nullptr when nothing
// matches.
QAction* toolsEntry(drvTuner& panel, const QString& text)
{
    for (QAction* action : panel.panelMenuBar()->actions().at(1)->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Call before startPanel(), which reads all of this. The stored 1 is what makes "Threaded
// Optimization" show as on.
void prepareMachine(panelMachine& machine)
{
    machine.putDescription(panelMachine::fixture("pages-built-when-shown.xml"));
    machine.putConfigFile(previousFile);
    machine.store.setDword(machine.adapterKey, QStringLiteral("ThreadedOpt"), 1);
}

// Gives empty bytes when the file cannot be opened, so a missing save fails the callers'
// contains() checks.
QByteArray savedFile(const panelMachine& machine)
{
    QFile file(machine.windowsFolder + QStringLiteral("/glConfig.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

class tst_pageBuilding : public QObject {
    Q_OBJECT

private slots:
    void builtWhenFirstShown_data();
    void builtWhenFirstShown();
    void toolsWorkWithoutBuilding();
    void savesAsWithEveryPageBuilt();
    void loadMessagesOfAnUnbuiltPage();
};

void tst_pageBuilding::builtWhenFirstShown_data()
{
    // The test body compares this text to choose the action; a text it does not recognise ends in
    // the plain setCurrentIndex() branch.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("shown");

    const QStringList driverPage{"Threaded Optimization on", "All"};
    const QStringList debugPage{"stored", "bit 3 off", "bit 2 off", "bit 1 off", "bit 0 off"};
    // Rows may only name page 1 or 2: page 0 is built at loading, and the test computes the other
    // unbuilt page from this number.
    QTest::addRow("click on the tab") << "click" << 2 << debugPage;
    QTest::addRow("Ctrl+Tab") << "Ctrl+Tab" << 1 << driverPage;
    QTest::addRow("arrow key on the tab bar") << "Right" << 1 << driverPage;
    QTest::addRow("arrow key on a right-to-left tab bar") << "Left, right to left" << 1 << driverPage;
    QTest::addRow("pressed by a screen reader") << "accessible press" << 2 << debugPage;
    QTest::addRow("made current by the program") << "program" << 2 << debugPage;
}

// Loading builds the current page only; another page is built, with the loaded values, when it is
// first shown, once.
void tst_pageBuilding::builtWhenFirstShown()
{
    QFETCH(QString, how);
    QFETCH(int, page);
    QFETCH(QStringList, shown);
    panelMachine machine;
    prepareMachine(machine);
    const auto panel = machine.startPanel();
    // In a mirrored layout the next tab lies to the left, so the Left key must lead to page 1 as
    // Right does otherwise.
    if (how.endsWith(QLatin1String("right to left")))
        panel->setLayoutDirection(Qt::RightToLeft);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));

    QVERIFY(panel->pages().at(0)->isBuilt());
    QCOMPARE(shownValues(*panel->pages().at(0)), (QStringList{"2", "Mipmaps off"}));
    QVERIFY(isEmptyPage(*panel->pages().at(1)));
    QVERIFY(isEmptyPage(*panel->pages().at(2)));
    QCOMPARE(panel->pageWidget()->count(), 3);
    QCOMPARE(panel->pageWidget()->tabText(2), QStringLiteral("Debug"));

    // Created after the start, so the build of page 0 is not counted.
    QSignalSpy built(panel.get(), &drvTuner::pageBuilt);
    pageTabBar* tabBar = panel->pageWidget()->tabBar();
    // Keys for the arrow rows go to the tab bar, while Ctrl+Tab goes to the tab widget, which
    // handles it itself.
    if (how == QLatin1String("click"))
        QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(page).center());
    else if (how == QLatin1String("Ctrl+Tab"))
        QTest::keyClick(panel->pageWidget(), Qt::Key_Tab, Qt::ControlModifier);
    else if (how == QLatin1String("Right"))
        QTest::keyClick(tabBar, Qt::Key_Right);
    else if (how.startsWith(QLatin1String("Left")))
        QTest::keyClick(tabBar, Qt::Key_Left);
    else if (how == QLatin1String("accessible press"))
        QAccessible::queryAccessibleInterface(tabBar)->child(page)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    else
        panel->pageWidget()->setCurrentIndex(page);

    QCOMPARE(panel->pageWidget()->currentIndex(), page);
    tab* shownPage = panel->pages().at(page);
    QVERIFY(shownPage->isBuilt());
    QCOMPARE(shownPage->items().size(), panel->settings()->description().pages.at(std::size_t(page)).settings.size());
    QCOMPARE(shownValues(*shownPage), shown);
    // Qt leaves a child added to an already visible parent hidden until it is shown, so being
    // built does not yet prove being seen.
    QVERIFY(shownPage->findChild<QWidget*>()->isVisible());
    QCOMPARE(built.size(), 1);
    QCOMPARE(built.at(0).at(0).toInt(), page);
    // The page not visited: 3 - 1 is 2 and 3 - 2 is 1. It must still be empty, as showing one page
    // may not build its neighbour.
    QVERIFY(isEmptyPage(*panel->pages().at(3 - page)));

    // Shown again: built once only, and building changed nothing to save.
    panel->pageWidget()->setCurrentIndex(0);
    panel->pageWidget()->setCurrentIndex(page);
    QCOMPARE(built.size(), 1);
    QVERIFY(!panel->hasUnsavedChanges());
    QVERIFY(!panel->saveConfAction()->isEnabled());
    QVERIFY(machine.messages().isEmpty());
}

// Set Default All, the save and the generator work on the settings, not on the widgets: no page gets
// built, and a page built afterwards shows the defaults.
void tst_pageBuilding::toolsWorkWithoutBuilding()
{
    panelMachine machine;
    prepareMachine(machine);
    const auto panel = machine.startPanel();

    toolsEntry(*panel, QStringLiteral("Set &Default All"))->trigger();
    QVERIFY(panel->hasUnsavedChanges());
    toolsEntry(*panel, QStringLiteral("&Save Conf File"))->trigger();
    QVERIFY(!panel->hasUnsavedChanges());
    QVERIFY(panel->createSourceFiles());
    QVERIFY(isEmptyPage(*panel->pages().at(1)));
    QVERIFY(isEmptyPage(*panel->pages().at(2)));
    // The file started with logLevel 2, so the 1 proves that the default reached the disk without
    // an edit through a widget.
    QVERIFY(savedFile(machine).contains("<logLevel>1</logLevel>"));

    // First build of this page. It must take the current settings, "off" and "Warnings", not the
    // "on" and "All" that were loaded.
    panel->pageWidget()->setCurrentIndex(1);
    QCOMPARE(shownValues(*panel->pages().at(1)), (QStringList{"Threaded Optimization off", "Warnings"}));
    QVERIFY(machine.messages().isEmpty());
}

// Edits on built pages, Set Default All and more edits save the same bytes as when every page was
// built at loading.
void tst_pageBuilding::savesAsWithEveryPageBuilt()
{
    // Indexed by the bool of the loop: 0 holds the result with pages built on demand, 1 the result
    // with all of them built up front.
    QByteArray saved[2];
    for (const bool everyPageBuilt : {false, true}) {
        // A new machine for each pass, so both start from the same file and stored value.
        panelMachine machine;
        prepareMachine(machine);
        const auto panel = machine.startPanel();
        panel->show();
        if (everyPageBuilt)
            buildEveryPage(*panel);

        // Needed before the widgets are looked up: in the first pass the page has none until it is
        // current, and findChild() would give nullptr.
        panel->pageWidget()->setCurrentIndex(1);
        panel->pages().at(1)->findChild<QComboBox*>()->setCurrentIndex(0);
        panel->setDefault();
        // Comes after the defaults, which switched this box off, so the click leaves it on.
        panel->pages().at(1)->findChild<QCheckBox*>()->click();
        // In the first pass this page is built only now, after the defaults were set; in the
        // second it existed before and had to be updated. Both must end up alike.
        panel->pageWidget()->setCurrentIndex(2);
        auto* shaderCache = panel->pages().at(2)->findChild<QLineEdit*>();
        shaderCache->setText(QStringLiteral("edited"));
        // setText() alone does not count as typing; Return makes the line edit report a finished
        // edit.
        QTest::keyClick(shaderCache, Qt::Key_Return);
        QCOMPARE(panel->writeConfigFile(), fileOk);
        saved[everyPageBuilt] = savedFile(machine);
        int type = 0;
        QByteArray threaded;
        QVERIFY(machine.store.storedValue(machine.adapterKey, QStringLiteral("ThreadedOpt"), &type, &threaded));
        // This setting is read from the store rather than the file, so its bytes are appended and
        // the single comparison at the end covers both places.
        saved[everyPageBuilt] += "\nThreadedOpt " + threaded.toHex();
        QVERIFY(machine.messages().isEmpty());
    }
    // Guards the comparison below, which would also pass if both saves were empty.
    QVERIFY(saved[0].contains("<ShaderCache>edited</ShaderCache>"));
    QCOMPARE(saved[0], saved[1]);
}

// The messages of a faulty description come at loading, also for settings on a page not built yet.
void tst_pageBuilding::loadMessagesOfAnUnbuiltPage()
{
    panelMachine machine;
    machine.putDescription(panelMachine::fixture("faulty-setting-on-last-page.xml"));
    const auto panel = machine.startPanel();

    // The order matters too, since the whole list is compared.
    const QStringList expected{"Missing Min value for SpinBox", "Missing Max value for SpinBox",
                               "Unknown type Slider in Speed"};
    QCOMPARE(machine.messages(), expected);
    QVERIFY(isEmptyPage(*panel->pages().at(2)));
    panel->pageWidget()->setCurrentIndex(2);
    QCOMPARE(panel->pages().at(2)->items().size(), 1);
    // Building the page must not report the same faults a second time.
    QCOMPARE(machine.messages(), expected);
}

QTEST_MAIN(tst_pageBuilding)
#include "tst_pageBuilding.moc"
