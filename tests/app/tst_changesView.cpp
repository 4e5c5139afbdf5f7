/*
 * Drives a complete panel through its widgets and checks what the user is told about settings that
 * differ from their default or are not saved yet. It covers marks, tool tips, search, going to a
 * page, the list of pending changes, the save line and the switch between adapters. Each test
 * prepares a simulated machine with registry values, a description and a configuration file,
 * starts a panel on it, then clicks and types as a user would. The expected texts and counts rest
 * on the values stored before the start, so changing the fixture or the prepared values changes
 * what many tests must see.
 */
#include "app/drvTuner.h"
#include "app/goToPageDialog.h"
#include "app/pendingChangesDialog.h"
#include "app/searchBar.h"
#include "app/searchField.h"
#include "editors/itemType.h"
#include "pages/configItem.h"
#include "pages/pageTabBar.h"
#include "pages/pageTabWidget.h"
#include "pages/tab.h"
#include "answeringDialog.h"
#include "everyPage.h"
#include "panelMachine.h"

#include <QAction>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {
// The configuration file most tests start from. Its filtering value differs from the default, so
// Filtering is already marked and counted as changed right after loading.
const QByteArray stored = QByteArrayLiteral("<OpenGL><Private><filtering>2</filtering></Private></OpenGL>");

// Finds an entry of the menu bar's second menu by its whole text, mnemonic ampersands included.
// Returns null when no text is equal, and most callers trigger the result directly, so they must
// pass the exact text.
QAction* toolsEntry(drvTuner& panel, const QString& text)
{
    // The menu is picked by its position, 1, so a menu inserted before it in the bar would make
    // every caller search the wrong one.
    for (QAction* action : panel.panelMenuBar()->actions().at(1)->menu()->actions())
        if (action->text() == text)
            return action;
    // Reached only when the loop found no equal text.
    return nullptr;
}

// Builds every page first: these tests look at the widgets of settings on any page.
configItem* itemNamed(drvTuner& panel, const QString& name)
{
    // A tab has no items until its widgets are built, so without this a setting on a page not yet
    // shown would not be found.
    buildEveryPage(panel);
    for (tab* page : panel.pages())
        for (configItem* item : page->items())
            if (item->displayName() == name)
                return item;
    // Null means that no page shows a setting of this name; the helpers below use the result
    // unchecked, so their names must exist in the description under test.
    return nullptr;
}

// The widget that carries the setting's marks: its label, or the check box or bit field itself.
QWidget* markedWidget(drvTuner& panel, const QString& name)
{
    // The first item with this display name wins, so names must be unique within a test's
    // description.
    configItem* item = itemNamed(panel, name);
    // labelOf gives null on pages that do not hold the setting, and on its own page too when it is
    // a check box or bit field; in those cases the loop ends without a result.
    for (tab* page : panel.pages())
        if (QLabel* label = page->labelOf(item->setting()))
            return label;
    // A bit field has a group box, which carries the marks; a check box has none and carries them
    // itself.
    return item->groupBox() ? static_cast<QWidget*>(item->groupBox()) : item->widget();
}

// The widget the user operates, never the label in front of it. For a bit field that is the group
// box around its check boxes.
QWidget* control(drvTuner& panel, const QString& name)
{
    configItem* item = itemNamed(panel, name);
    return item->groupBox() ? static_cast<QWidget*>(item->groupBox()) : item->widget();
}

// "B" for bold, "I" for italic, "-" for neither.
QString marks(drvTuner& panel, const QString& name)
{
    // The marks are read from the font in use, so the tests check what is displayed and not a flag
    // in the model. Bold alone gives "B", both give "BI".
    const QFont font = markedWidget(panel, name)->font();
    const QString text = QString(font.bold() ? "B" : "") + QString(font.italic() ? "I" : "");
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// A page's mark is its tab's icon: no icon means that the page is unmarked.
bool pageMarked(drvTuner& panel, int page) { return !panel.pageWidget()->tabIcon(page).isNull(); }

// Reads the text of columns 0 to 4: page, setting, place, stored value and new value. Column 5
// holds the Revert button as a cell widget and is left out.
QStringList tableRow(QTableWidget* table, int row)
{
    // Each of the five cells must have an item, since its text is read without a check.
    QStringList cells;
    for (int column = 0; column < 5; ++column)
        cells.append(table->item(row, column)->text());
    return cells;
}
}  // namespace

// Qt Test runs init before and cleanup after each test function, and for each row of a data-driven
// one, so no test sees values stored by another. A slot ending in _data fills the rows for the
// slot of the same name.
class tst_changesView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void marksAfterLoadEditDefaultAndSave();
    void toolTipLines();
    void labelsAndBitBoxesNamed();
    void markedCheckBoxShownWhole();
    void lineEditShowsItsWholeText();
    void search_data();
    void search();
    void searchKeys();
    void enterGoesToTheNextMatch();
    void clearButtonWhileTextIsTyped();
    void goToPageByName_data();
    void goToPageByName();
    void pendingChangesAndRevert();
    void adaptersByDescriptionAndBitsInHex();
    void saveTold();
    void pendingChangesNamedAndCounted();
    void toolTipAfterRefusedSave();
    void adapterSwitch_data();
    void adapterSwitch();
    void tabTitlesWhole_data();
    void tabTitlesWhole();

private:
    // Declared before the panel, so that it is also destroyed after it when the members go in
    // reverse order.
    std::unique_ptr<panelMachine> machine;
    // Empty after init: each test starts its panel itself, once its stored values, description and
    // file are in place.
    std::unique_ptr<drvTuner> panel;
    // Registry key of the second adapter, kept so that tests can write to it and check what was
    // left there.
    QString secondAdapterKey;
};

// Gives the two adapters different values, so that a test can tell which one is shown: the first
// stores OGL_VSync 1 and no OGL_FramesAhead, the second OGL_VSync 0 and OGL_FramesAhead 7.
void tst_changesView::init()
{
    machine = std::make_unique<panelMachine>();
    // The key returned here is the one used for the second adapter's values below, so the adapter
    // has to be added first.
    secondAdapterKey = machine->store.addAdapter(1, QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\0001"), false);
    machine->store.setDword(machine->adapterKey, QStringLiteral("OGL_VSync"), 1);
    machine->store.setDword(secondAdapterKey, QStringLiteral("OGL_VSync"), 0);
    machine->store.setDword(secondAdapterKey, QStringLiteral("OGL_FramesAhead"), 7);
    machine->putDescription(panelMachine::fixture(QStringLiteral("changes-two-pages.xml")));
    machine->putConfigFile(stored);
}

// The panel goes first, while the machine that started it still exists.
void tst_changesView::cleanup()
{
    panel.reset();
    machine.reset();
}

// Follows one panel through load, edit, page default, save and default of everything. Bold stands
// for a value that differs from the default, italic for one that differs from what was last loaded
// or saved; the two are independent, so all four combinations occur.
void tst_changesView::marksAfterLoadEditDefaultAndSave()
{
    panel = machine->startPanel();
    panel->setWindowFlags(Qt::Window);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));

    // Loaded: the registry's and the file's values differ from the default, nothing is edited.
    QCOMPARE(marks(*panel, "Vertical sync"), QStringLiteral("B"));
    // The value 2 comes from the configuration file, so a file setting is marked by the same rule
    // as a registry setting.
    QCOMPARE(marks(*panel, "Filtering"), QStringLiteral("B"));
    // The selected adapter stores no value for it, so it shows its default and has no mark.
    QCOMPARE(marks(*panel, "Frames ahead"), QStringLiteral("-"));
    QVERIFY(pageMarked(*panel, 0));
    // Neither setting of the second page has a stored value, so its tab starts without an icon.
    QVERIFY(!pageMarked(*panel, 1));
    QCOMPARE(panel->pageWidget()->tabText(0), QStringLiteral("Main"));
    // A tab's tool tip holds the page's whole name, then what its mark means.
    QCOMPARE(panel->pageWidget()->tabToolTip(0), QStringLiteral("Main\n2 setting(s) differ from the default"));
    // Without a mark the tool tip is the page name alone.
    QCOMPARE(panel->pageWidget()->tabToolTip(1), panel->pageWidget()->tabText(1));

    // One step up takes the spin box from its default 2 to 3, which differs both from the default
    // and from the loaded value: bold and italic.
    QTest::keyClick(control(*panel, "Frames ahead"), Qt::Key_Up);
    QCOMPARE(marks(*panel, "Frames ahead"), QStringLiteral("BI"));
    QVERIFY(panel->pageWidget()->tabToolTip(0).contains("edited since the last load or save"));

    // The lookup builds all the pages, so the pointer is good before the second page has been
    // shown.
    auto* log = static_cast<QLineEdit*>(control(*panel, "Log file"));
    // The field's page must be current for the field to be visible and take the focus.
    panel->pageWidget()->setCurrentIndex(1);
    log->setFocus();
    // With everything selected, the typed text replaces the old text instead of being added to it.
    log->selectAll();
    QTest::keyClicks(log, "debug.log");
    // Return finishes the editing; the marks are checked only after that.
    QTest::keyClick(log, Qt::Key_Return);
    QCOMPARE(marks(*panel, "Log file"), QStringLiteral("BI"));
    QVERIFY(pageMarked(*panel, 1));

    // Defaults of the first page: its values are the defaults now, changed since loading.
    panel->pageWidget()->setCurrentIndex(0);
    // The entry acts on the current tab, which is why the first page was made current before it.
    toolsEntry(*panel, "Set Default for &Tab")->trigger();
    QCOMPARE(marks(*panel, "Vertical sync"), QStringLiteral("I"));
    QCOMPARE(marks(*panel, "Filtering"), QStringLiteral("I"));
    // It was edited from 2 to 3 and is 2 again, the value it was loaded with. Being edited is thus
    // a comparison with the loaded value, not a record that something was touched.
    QCOMPARE(marks(*panel, "Frames ahead"), QStringLiteral("-"));
    // The second page is not touched by the default of the first.
    QCOMPARE(marks(*panel, "Log file"), QStringLiteral("BI"));

    // Ctrl+S saves: nothing is edited since then.
    QTest::keyClick(panel.get(), Qt::Key_S, Qt::ControlModifier);
    // With nothing left to write, the save action is disabled.
    QVERIFY(!panel->saveConfAction()->isEnabled());
    // Saved while at its default, so neither mark is left.
    QCOMPARE(marks(*panel, "Vertical sync"), QStringLiteral("-"));
    QCOMPARE(marks(*panel, "Filtering"), QStringLiteral("-"));
    // The saved text still differs from the default: saving takes away the italic and keeps the
    // bold.
    QCOMPARE(marks(*panel, "Log file"), QStringLiteral("B"));
    QVERIFY(!pageMarked(*panel, 0));
    QVERIFY(pageMarked(*panel, 1));
    // The page still has its mark, but the line about edits must be gone from the tool tip.
    QVERIFY(!panel->pageWidget()->tabToolTip(1).contains("edited"));
    QCOMPARE(panel->pageWidget()->tabToolTip(0), QStringLiteral("Main"));

    toolsEntry(*panel, "Set &Default All")->trigger();
    // Back at the default, but no longer what the file holds: italic only.
    QCOMPARE(marks(*panel, "Log file"), QStringLiteral("I"));
    QVERIFY(!pageMarked(*panel, 0));
}

// A setting's tool tip tells, line by line, what it is, where it is stored, where its present
// value comes from and its default. The three settings checked first cover the three sources:
// registry, file and default.
void tst_changesView::toolTipLines()
{
    panel = machine->startPanel();
    QCOMPARE(control(*panel, "Vertical sync")->toolTip(),
             QStringLiteral("Waits for the vertical blank.\nRegistry: OGL_VSync (REG_DWORD) of the selected adapter\n"
                            "Value from the registry\nDefault: not checked"));
    QCOMPARE(control(*panel, "Filtering")->toolTip(),
             QStringLiteral("filtering\nFile: element filtering of glConfig.xml\nValue from the configuration file\n"
                            "Default: Bilinear"));
    QCOMPARE(control(*panel, "Sample counts")->toolTip(),
             QStringLiteral("sampleMask\nRegistry: OGL_SampleMask (REG_BINARY) of the selected adapter\nValue from the default\n"
                            "Default: no bit set"));
    // The label in front of a control tells the same.
    QCOMPARE(markedWidget(*panel, "Filtering")->toolTip(), control(*panel, "Filtering")->toolTip());

    // The box was loaded checked, so this click unchecks it, which is its default. The source line
    // must still say that the value was changed here, and after the save name the registry and not
    // the default.
    static_cast<QCheckBox*>(control(*panel, "Vertical sync"))->click();
    QVERIFY(control(*panel, "Vertical sync")->toolTip().contains("\nValue changed here, not saved yet\n"));
    panel->writeConfigFile();
    QVERIFY(control(*panel, "Vertical sync")->toolTip().contains("\nValue from the registry\n"));
}

// Checks the names a screen reader gets: a label points to its control as buddy, and each box of a
// bit field carries its own label, the setting's name and the bit number.
void tst_changesView::labelsAndBitBoxesNamed()
{
    panel = machine->startPanel();
    const configItem* filtering = itemNamed(*panel, "Filtering");
    QCOMPARE(panel->pages().at(0)->labelOf(filtering->setting())->buddy(), filtering->widget());
    QStringList names;
    // The names are compared in child order, so this also checks that the boxes follow the bits
    // from 0 upwards.
    for (const QCheckBox* box : itemNamed(*panel, "Sample counts")->groupBox()->findChildren<QCheckBox*>())
        names.append(box->accessibleName());
    QCOMPARE(names, (QStringList{"1x (Sample counts bit 0)", "2x (Sample counts bit 1)", "4x (Sample counts bit 2)"}));
}

// Bold text is wider than plain text, so the mark itself can make a box outgrow its place. The
// page has to grow with it, which depends on the size constraint that the tab sets on its layout.
void tst_changesView::markedCheckBoxShownWhole()
{
    // The page's widest row: a check box whose text turns bold and italic once it is edited.
    machine->putDescription(R"(<Description><Tab Name="Main"><Layout Orientation="Horiz">
        <Item Name="Alpha to coverage" MangledName="alpha"><ItemType Type="CheckBox"/></Item>
        <Item Name="Supersample transparent textures" MangledName="supersample"><ItemType Type="CheckBox"/></Item>
        </Layout></Tab></Description>)");
    panel = machine->startPanel();
    panel->setWindowFlags(Qt::Window);
    panel->resize(900, 600);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    auto* box = static_cast<QCheckBox*>(control(*panel, "Supersample transparent textures"));
    // The box starts unchecked at its default, so one click gives it both marks and thereby its
    // widest text.
    box->click();
    QCOMPARE(marks(*panel, "Supersample transparent textures"), QStringLiteral("BI"));
    // The new size arrives with a later layout pass, hence the repeated check. The box must be
    // wide enough and also lie inside its parent, since a wide box cut off at the page's edge
    // would be no better.
    QTRY_VERIFY2(box->width() >= box->sizeHint().width() &&
                     box->parentWidget()->rect().contains(box->geometry()),
                 qPrintable(QString("%1 < %2").arg(box->width()).arg(box->sizeHint().width())));
}

void tst_changesView::lineEditShowsItsWholeText()
{
    const QString path = QStringLiteral("%LOCALAPPDATA%\\Vendor\\Driver\\Logs\\opengl-debug-output.log");
    // Replaces the file from init; the long path is now the only stored file value.
    machine->putConfigFile("<OpenGL><Private><logFile>" + path.toUtf8() + "</logFile></Private></OpenGL>");
    panel = machine->startPanel();
    panel->setWindowFlags(Qt::Window);
    panel->resize(900, 600);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // Log file is on the second page, which must be shown for its layout to give the field its
    // real width.
    panel->pageWidget()->setCurrentIndex(1);
    auto* log = static_cast<QLineEdit*>(control(*panel, "Log file"));
    QCOMPARE(log->text(), path);
    // The whole text is in view: the field is as wide as the text and what a field puts around its
    // text (what its size hint adds to 17 characters).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QFontMetrics metrics = log->fontMetrics();
    // Leaves the frame and margins. For example, with an "x" 7 pixels wide and a hint of 133, 133
    // - 17 * 7 = 14 pixels surround the text.
    const int around = log->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    QVERIFY2(log->width() >= metrics.horizontalAdvance(path) + around,
             qPrintable(QString("%1 < %2 + %3").arg(log->width()).arg(metrics.horizontalAdvance(path)).arg(around)));
}

// Each row gives the search text, the state of the "changed only" box, the settings still shown,
// which of the two tabs stay enabled, and the page that is current after the text is set while the
// first page is showing.
void tst_changesView::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changedOnly");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<bool>>("pagesEnabled");
    QTest::addColumn<int>("currentPage");

    // The order matters: search() collects the shown names in this same order and compares the
    // lists as wholes.
    const QStringList all{"Vertical sync", "Filtering", "Frames ahead", "Sample counts", "Log file"};
    QTest::addRow("nothing typed") << "" << false << all << QList<bool>{true, true} << 0;
    QTest::addRow("display name, any case") << "SYNC" << false << QStringList{"Vertical sync"} << QList<bool>{true, false} << 0;
    QTest::addRow("mangled name inside a group") << "framesahead" << false << QStringList{"Frames ahead"}
                                                 << QList<bool>{true, false} << 0;
    QTest::addRow("registry key on the second page") << "ogl_sample" << false << QStringList{"Sample counts"}
                                                     << QList<bool>{false, true} << 1;
    // With both tabs disabled there is no page to go to, so the first one stays current.
    QTest::addRow("no match") << "nowhere" << false << QStringList{} << QList<bool>{false, false} << 0;
    // These two have stored values that differ from their defaults after init, so the filter finds
    // them without any edit in the test.
    QTest::addRow("changed only") << "" << true << QStringList{"Vertical sync", "Filtering"} << QList<bool>{true, false} << 0;
    QTest::addRow("changed only and text") << "filter" << true << QStringList{"Filtering"} << QList<bool>{true, false} << 0;
    // "BITS" matches the name of the second page, so both of its settings show, although "Log
    // file" does not contain the text.
    QTest::addRow("page name: the whole page") << "BITS" << false << QStringList{"Sample counts", "Log file"}
                                               << QList<bool>{false, true} << 1;
    QTest::addRow("group name") << "limits" << false << QStringList{"Frames ahead"} << QList<bool>{true, false} << 0;
    QTest::addRow("choice label") << "trilinear" << false << QStringList{"Filtering"} << QList<bool>{true, false} << 0;
    QTest::addRow("bit label") << "4x" << false << QStringList{"Sample counts"} << QList<bool>{false, true} << 1;
    QTest::addRow("tool tip text") << "vertical blank" << false << QStringList{"Vertical sync"} << QList<bool>{true, false}
                                   << 0;
}

// Runs every row twice: the text is first typed key by key, then set in one piece from the first
// page.
void tst_changesView::search()
{
    QFETCH(QString, text);
    QFETCH(bool, changedOnly);
    QFETCH(QStringList, shown);
    QFETCH(QList<bool>, pagesEnabled);
    QFETCH(int, currentPage);

    panel = machine->startPanel();
    panel->setWindowFlags(Qt::Window);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QTest::keyClick(panel.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->search()->line()));
    QTest::keyClicks(panel->search()->line(), text);
    if (changedOnly)
        panel->search()->changedOnlyBox()->click();

    // A setting counts as shown only when neither its control nor its label is hidden. isHidden is
    // used because isVisible would also be false for each setting on the page that is not current.
    QStringList visible;
    for (const QString& name : {"Vertical sync", "Filtering", "Frames ahead", "Sample counts", "Log file"})
        if (!control(*panel, name)->isHidden() && !markedWidget(*panel, name)->isHidden())
            visible.append(name);
    QCOMPARE(visible, shown);
    // The group shows while it holds a shown setting.
    QCOMPARE(!panel->pages().at(0)->groups().at(0).first->isHidden(), shown.contains("Frames ahead"));
    // A page without a match keeps its tab, disabled, so the page indexes do not change during a
    // search.
    QList<bool> enabled;
    for (int page = 0; page < panel->pageWidget()->count(); ++page)
        enabled.append(panel->pageWidget()->isTabEnabled(page));
    QCOMPARE(enabled, pagesEnabled);

    // Pasted on the first page: the current page is the first one with a match.
    panel->search()->line()->clear();
    // The field was cleared before this, so that the first page can be current again; the search
    // that follows must then leave it when only the second page matches.
    panel->pageWidget()->setCurrentIndex(0);
    panel->search()->line()->setText(text);
    QCOMPARE(panel->pageWidget()->currentIndex(), currentPage);
    if (shown.isEmpty())
        QCOMPARE(panel->search()->matchLabel()->text(), QStringLiteral("No setting matches"));
}

// The first Escape only clears the search, the second rejects the dialog.
void tst_changesView::searchKeys()
{
    panel = machine->startPanel();
    panel->setWindowFlags(Qt::Window);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    searchField* line = panel->search()->line();
    QTest::keyClick(panel.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(line, "sync");
    // Shows that the filter was at work, so that its reappearance below means something.
    QVERIFY(control(*panel, "Filtering")->isHidden());

    // Escape clears the text and keeps the window; with the field empty it closes as everywhere.
    QTest::keyClick(line, Qt::Key_Escape);
    QVERIFY(line->text().isEmpty());
    QVERIFY(panel->isVisible());
    QVERIFY(!control(*panel, "Filtering")->isHidden());
    // Clearing the text must also enable the tab that had no match.
    QVERIFY(panel->pageWidget()->isTabEnabled(1));
    QTest::keyClick(line, Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    QCOMPARE(panel->result(), int(QDialog::Rejected));
}

// The clear button appears only while there is text, and clicking it also empties the match count.
void tst_changesView::clearButtonWhileTextIsTyped()
{
    panel = machine->startPanel();
    panel->setWindowFlags(Qt::Window);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    searchField* line = panel->search()->line();
    QTest::keyClick(panel.get(), Qt::Key_S, Qt::AltModifier);
    QVERIFY(line->isClearButtonEnabled());
    // Qt's line edit makes its clear button as a QToolButton child, which is how it is found here.
    auto* clear = line->findChild<QToolButton*>();
    QVERIFY(clear);
    QVERIFY(!clear->isVisible());
    QTest::keyClicks(line, "bits");
    // The button need not appear within the key event itself, so the check waits for it.
    QTRY_VERIFY(clear->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(line->text().isEmpty());
    QCOMPARE(panel->search()->matchLabel()->text(), QString());
}

// Repeated Enter walks through the matches and goes round at the end, while the focus stays in the
// search line for further typing.
void tst_changesView::enterGoesToTheNextMatch()
{
    panel = machine->startPanel();
    panel->setWindowFlags(Qt::Window);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    searchField* line = panel->search()->line();
    QCOMPARE(line->placeholderText(), QStringLiteral("Find a setting"));
    QLabel* count = panel->search()->matchLabel();
    // Handles the waiting layout requests, so that the width noted next is the settled one and can
    // be compared at the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int lineWidth = line->width();

    QTest::keyClick(panel.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(line));
    QTest::keyClicks(line, "bits");
    // "bits" matches the page name, so both settings of the second page count.
    QCOMPARE(count->text(), QStringLiteral("2 settings on 1 page"));
    // Three presses for two matches: the third goes round to the first one.
    const QStringList expected{"1 of 2 settings on 1 page", "2 of 2 settings on 1 page", "1 of 2 settings on 1 page"};
    const QStringList marked{"Sample counts", "Log file", "Sample counts"};
    for (int press = 0; press < expected.size(); ++press) {
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(count->text(), expected.at(press));
        QCOMPARE(panel->pageWidget()->currentIndex(), 1);
        // The match is marked in the palette's selection colour; the focus stays in the search line.
        QCOMPARE(markedWidget(*panel, marked.at(press))->backgroundRole(), QPalette::Highlight);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(line));
    }
    // The last press moved the mark back to "Sample counts", so "Log file" must have lost it: one
    // match is marked at a time.
    QCOMPARE(markedWidget(*panel, "Log file")->backgroundRole(), QPalette::Window);
    // The count has its room from the start: the search line keeps its width.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(line->width(), lineWidth);

    // A new search starts again from the first match, without a mark.
    QTest::keyClick(line, Qt::Key_Backspace);
    QCOMPARE(markedWidget(*panel, "Sample counts")->backgroundRole(), QPalette::Window);
}

// The typed text is matched against page names regardless of case, as a whole or as a part: "ai"
// finds "Main".
void tst_changesView::goToPageByName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");  // -1: the dialog stays open, the page as it was

    QTest::addRow("whole name, other case") << "bits" << 1;
    QTest::addRow("part of a name") << "ai" << 0;
    QTest::addRow("no page") << "nowhere" << -1;
}

void tst_changesView::goToPageByName()
{
    QFETCH(QString, typed);
    QFETCH(int, page);

    panel = machine->startPanel();
    panel->setWindowFlags(Qt::Window);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // Starts on the page that is not expected, so that the jump shows; for -1 it starts on the
    // first page, which must stay current.
    panel->pageWidget()->setCurrentIndex(page == 0 ? 1 : 0);
    const int before = panel->pageWidget()->currentIndex();

    QTest::keyClick(panel.get(), Qt::Key_G, Qt::ControlModifier);
    // A guarded pointer, since the dialog may be deleted when it closes; the last check accepts
    // either a deleted or a hidden dialog.
    QPointer<goToPageDialog> dialog = panel->findChild<goToPageDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    QTest::keyClicks(dialog->nameLine(), typed);
    // The completer must offer something exactly when the text leads to a page.
    QCOMPARE(dialog->nameLine()->completer()->completionCount() > 0, page >= 0);
    // With the list of completions closed, Return acts on the typed text and not on an entry of
    // the list.
    dialog->nameLine()->completer()->popup()->hide();
    QTest::keyClick(dialog->nameLine(), Qt::Key_Return);

    QCOMPARE(panel->pageWidget()->currentIndex(), page >= 0 ? page : before);
    QCOMPARE(dialog && dialog->isVisible(), page < 0);
}

// The dialog is opened before any edit and stays open, so the test also shows that its table
// follows edits, reverts and saves made meanwhile.
void tst_changesView::pendingChangesAndRevert()
{
    panel = machine->startPanel();
    QAction* pending = toolsEntry(*panel, "&Pending Changes...");
    QVERIFY(pending);
    const QList<QAction*> entries = panel->panelMenuBar()->actions().at(1)->menu()->actions();
    // The new entry must come directly after the default for the current tab.
    QCOMPARE(entries.indexOf(pending), entries.indexOf(toolsEntry(*panel, "Set Default for &Tab")) + 1);

    pending->trigger();
    auto* dialog = panel->findChild<pendingChangesDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    // Loaded values are what is stored: nothing to write.
    QCOMPARE(dialog->table()->rowCount(), 0);

    // Three edits of different kinds: a stored registry value, a registry value that is not
    // stored, and a file value.
    static_cast<QCheckBox*>(control(*panel, "Vertical sync"))->click();
    QTest::keyClick(control(*panel, "Frames ahead"), Qt::Key_Up);
    auto* log = static_cast<QLineEdit*>(control(*panel, "Log file"));
    log->setText("debug.log");
    emit log->editingFinished();

    QTableWidget* table = dialog->table();
    // The table is not expected to follow at once, so the row count is awaited before its cells
    // are read.
    QTRY_COMPARE(table->rowCount(), 3);
    // Without a driver description the adapter is named by its key.
    const QString adapter = QStringLiteral("adapter {4D36E968-E325-11CE-BFC1-08002BE10318}\\0000");
    QCOMPARE(tableRow(table, 0), (QStringList{"Main", "Vertical sync", "Registry: OGL_VSync (REG_DWORD) of " + adapter,
                                              "checked (1)", "not checked (0)"}));
    QCOMPARE(tableRow(table, 1), (QStringList{"Main", "Frames ahead", "Registry: OGL_FramesAhead (REG_DWORD) of " + adapter,
                                              "not stored", "3"}));
    QCOMPARE(tableRow(table, 2), (QStringList{"Bits", "Log file", "File: element logFile of glConfig.xml", "not stored",
                                              "\"debug.log\" (debug.log)"}));

    // Reverted: back to the registry's value, and to the default where nothing is stored.
    qobject_cast<QPushButton*>(table->cellWidget(0, 5))->click();
    QTRY_COMPARE(table->rowCount(), 2);
    QVERIFY(static_cast<QCheckBox*>(control(*panel, "Vertical sync"))->isChecked());
    // The rows have moved up, so row 0 is now "Frames ahead".
    qobject_cast<QPushButton*>(table->cellWidget(0, 5))->click();
    QTRY_COMPARE(table->rowCount(), 1);
    QCOMPARE(static_cast<QSpinBox*>(control(*panel, "Frames ahead"))->value(), 2);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Log file"));

    // After the save nothing differs from what is stored.
    panel->writeConfigFile();
    QTRY_COMPARE(table->rowCount(), 0);
    // A value reverted to its default before the save must not be written. Null is passed for type
    // and data because only the presence of the value matters.
    QVERIFY(!machine->store.storedValue(machine->adapterKey, "OGL_FramesAhead", nullptr, nullptr));
}

void tst_changesView::adaptersByDescriptionAndBitsInHex()
{
    machine->store.setText(machine->adapterKey, QStringLiteral("DriverDesc"), "Test Graphics");
    machine->store.setText(secondAdapterKey, QStringLiteral("DriverDesc"), "Test Compute");
    // The bytes are a little-endian number: 03 00 00 00 is 0x00000003, bits 0 and 1, shown as "1x,
    // 2x".
    machine->store.setBinary(machine->adapterKey, QStringLiteral("OGL_SampleMask"), QByteArray::fromHex("03000000"));
    // Answers the panel's questions and collects their texts, which are checked at the end.
    answeringDialog answers;
    const QStringList& questions = answers.questions;
    panel = machine->startPanel();
    panel->setWindowFlags(Qt::Window);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));

    // The entry keeps the key; the tool tip names the adapter as the driver does.
    QComboBox* adapters = panel->adapterCombo();
    QCOMPARE(adapters->itemText(0), QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000 -- Primary Device"));
    QVERIFY(adapters->toolTip().startsWith(QStringLiteral("Test Graphics\n")));

    panel->pageWidget()->setCurrentIndex(1);
    // The first box is bit 0, so unchecking it turns 0x00000003 into 0x00000002 and leaves only
    // "2x".
    QTest::mouseClick(itemNamed(*panel, "Sample counts")->groupBox()->findChildren<QCheckBox*>().first(), Qt::LeftButton);
    toolsEntry(*panel, "&Pending Changes...")->trigger();
    auto* dialog = panel->findChild<pendingChangesDialog*>();
    QVERIFY(dialog);
    QTableWidget* table = dialog->table();
    QTRY_COMPARE(table->rowCount(), 1);
    // Stored and new value of a bit field in one number form.
    QCOMPARE(tableRow(table, 0), (QStringList{"Bits", "Sample counts",
                                              "Registry: OGL_SampleMask (REG_BINARY) of adapter \"Test Graphics\"",
                                              "1x, 2x (0x00000003)", "2x (0x00000002)"}));
    // Wide enough for every column, within the screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->width() <= dialog->screen()->availableGeometry().width());
    // The columns together must fit the viewport, so that no horizontal scrolling is needed.
    QVERIFY2(table->viewport()->width() >= table->horizontalHeader()->length(), qPrintable(QString("%1 %2 %3 %4").arg(table->viewport()->width()).arg(table->horizontalHeader()->length()).arg(dialog->width()).arg(dialog->screen()->availableGeometry().width())));
    dialog->close();

    // The bit field's edit is still unsaved and belongs to the first adapter, so the switch has to
    // ask once before it goes on.
    adapters->setCurrentIndex(1);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains(QStringLiteral("not saved to adapter \"Test Graphics\". Save them to it before "
                                                       "switching to adapter \"Test Compute\"")),
             qPrintable(questions.first()));
}

// The save line is empty and hidden until the first save, then reports how many settings were
// saved, or that the save failed.
void tst_changesView::saveTold()
{
    panel = machine->startPanel();
    QVERIFY(panel->saveStatus()->text().isEmpty());
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // Before a save the line takes no room from the pages.
    QVERIFY(!panel->saveStatus()->isVisible());
    static_cast<QCheckBox*>(control(*panel, "Vertical sync"))->click();
    QTest::keyClick(control(*panel, "Frames ahead"), Qt::Key_Up);
    panel->writeConfigFile();
    // Only the start is compared, since the rest of the text depends on when the save runs.
    QVERIFY2(panel->saveStatus()->text().startsWith(QStringLiteral("Saved 2 settings at ")), qPrintable(panel->saveStatus()->text()));
    // Shown whole, inside the window that was shown before.
    const QLabel* line = panel->saveStatus();
    QTRY_VERIFY(line->width() >= line->fontMetrics().horizontalAdvance(QStringLiteral("Saved 2 settings")));
    QVERIFY(panel->rect().contains(QRect(line->mapTo(panel.get(), QPoint()), line->size())));
    // The text may stand on one line or be wrapped; when it is wrapped, the label must be as high
    // as the wrapped text needs.
    QVERIFY(line->width() >= line->fontMetrics().horizontalAdvance(line->text()) ||
            line->height() >= line->heightForWidth(line->width()));

    // A save that fails keeps its message and says so in the line.
    QVERIFY(QFile::remove(machine->windowsFolder + QStringLiteral("/glConfig.xml")));
    // A folder now has the file's name, so the configuration file cannot be written and the save
    // must fail.
    QVERIFY(QDir().mkpath(machine->windowsFolder + QStringLiteral("/glConfig.xml")));
    static_cast<QCheckBox*>(control(*panel, "Vertical sync"))->click();
    // Counted before the save, because the failure must add exactly one message to those already
    // there.
    const qsizetype messagesBefore = machine->messages().size();
    QCOMPARE(panel->writeConfigFile() == fileOk, false);
    QTRY_COMPARE(machine->messages().size(), messagesBefore + 1);
    QVERIFY(panel->saveStatus()->text().contains(QStringLiteral("did not write everything")));
}

// Checks the wording for one change and for several, and how the table shares out its width.
void tst_changesView::pendingChangesNamedAndCounted()
{
    machine->putDescription(panelMachine::fixture(QStringLiteral("registry-values-from-file.xml")));
    panel = machine->startPanel();
    toolsEntry(*panel, "&Pending Changes...")->trigger();
    auto* dialog = panel->findChild<pendingChangesDialog*>();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTableWidget* table = dialog->table();

    // The control is looked up by the name in the description, ampersand included, while the table
    // shows it without.
    static_cast<QCheckBox*>(control(*panel, "&Zeta"))->click();
    QTRY_COMPARE(table->rowCount(), 1);
    QCOMPARE(dialog->summaryLabel()->text(), QStringLiteral("\"Save Conf File\" would write this value now:"));
    // Names as the panel shows them, without the mnemonic's "&".
    QCOMPARE(tableRow(table, 0), (QStringList{"Values", "Zeta", "File: element zeta of glConfig.xml", "not stored",
                                              "checked (1)"}));
    // The Revert button keeps its own width; the place takes the room left.
    auto* revert = qobject_cast<QPushButton*>(table->cellWidget(0, 5));
    QVERIFY2(table->columnWidth(5) < revert->sizeHint().width() + 20, qPrintable(QString::number(table->columnWidth(5))));
    // Wider than its heading needs, which shows that this column takes the spare width.
    QVERIFY(table->columnWidth(2) > table->horizontalHeader()->sectionSizeHint(2));

    QTest::keyClick(control(*panel, "Level"), Qt::Key_Up);
    QTRY_COMPARE(table->rowCount(), 2);
    QCOMPARE(dialog->summaryLabel()->text(), QStringLiteral("\"Save Conf File\" would write these 2 values now:"));
}

// A refused value must go on counting as unsaved, or the tool tip would claim that the file holds
// a text it does not.
void tst_changesView::toolTipAfterRefusedSave()
{
    machine->putConfigFile("<OpenGL><Private><logFile>old.log</logFile></Private></OpenGL>");
    panel = machine->startPanel();
    auto* log = static_cast<QLineEdit*>(control(*panel, "Log file"));
    QVERIFY2(log->toolTip().contains("\nValue from the configuration file\n"), qPrintable(log->toolTip()));
    // A blank text the file cannot carry: the save refuses it and the file keeps "old.log".
    log->setText("   ");
    emit log->editingFinished();
    // The save reports the error instead of leaving the value out silently.
    QCOMPARE(panel->writeConfigFile(), fileWriteError);
    QVERIFY2(log->toolTip().contains("\nValue changed here, not saved yet\n"), qPrintable(log->toolTip()));
}

// The rows pair an edit with the answer to the question. Frames ahead then shows 7, the second
// adapter's stored value, or 3, the edited value, when the user stays; only the answer to save
// writes to the first adapter.
void tst_changesView::adapterSwitch_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("framesAheadShown");
    QTest::addColumn<bool>("firstAdapterWritten");

    // Stands for a row in which no question is expected, so the value is never used as an answer.
    const int none = -1;
    QTest::addRow("no unsaved change") << false << none << 1 << 7 << false;
    QTest::addRow("save to the first adapter") << true << int(userDialog::choice::save) << 1 << 7 << true;
    QTest::addRow("discard") << true << int(userDialog::choice::discard) << 1 << 7 << false;
    QTest::addRow("stay") << true << int(userDialog::choice::stay) << 0 << 3 << false;
}

void tst_changesView::adapterSwitch()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(int, selected);
    QFETCH(int, framesAheadShown);
    QFETCH(bool, firstAdapterWritten);

    answeringDialog dialog;
    // The answer has to be set before the switch, since the question is asked while the combo box
    // changes.
    dialog.chosen = userDialog::choice(answer);
    const QStringList& questions = dialog.questions;
    panel = machine->startPanel();
    auto* framesAhead = static_cast<QSpinBox*>(control(*panel, "Frames ahead"));
    // The first adapter stores no value, so one step goes from the default 2 to 3.
    if (edited)
        QTest::keyClick(framesAhead, Qt::Key_Up);
    // A file setting's edit is not the adapter's: it neither asks nor goes.
    static_cast<QComboBox*>(control(*panel, "Filtering"))->setCurrentIndex(1);

    QComboBox* adapters = panel->adapterCombo();
    // Starts the switch; when the user stays, the panel sets the combo box back to 0.
    adapters->setCurrentIndex(1);

    QCOMPARE(questions.size(), edited ? 1 : 0);
    QCOMPARE(adapters->currentIndex(), selected);
    QCOMPARE(framesAhead->value(), framesAheadShown);
    // The two adapters store opposite values, so the box tells which one's values are displayed:
    // checked for the first, unchecked for the second.
    QCOMPARE(static_cast<QCheckBox*>(control(*panel, "Vertical sync"))->isChecked(), selected == 0);
    // The edit of the file setting outlives the switch, whichever answer was given.
    QCOMPARE(static_cast<QComboBox*>(control(*panel, "Filtering"))->currentIndex(), 1);
    int type = 0;
    QByteArray data;
    // The first adapter had no such value before, so its presence alone tells whether the edit was
    // written; the saved 3 is the little-endian DWORD 03 00 00 00.
    QCOMPARE(machine->store.storedValue(machine->adapterKey, "OGL_FramesAhead", &type, &data), firstAdapterWritten);
    if (firstAdapterWritten)
        QCOMPARE(data, QByteArray::fromHex("03000000"));
    // The first adapter's other value must be unchanged, even after a save.
    QVERIFY(machine->store.storedValue(machine->adapterKey, "OGL_VSync", &type, &data));
    QCOMPARE(data, QByteArray::fromHex("01000000"));
    // The other adapter's stored values stay as they were.
    QVERIFY(machine->store.storedValue(secondAdapterKey, "OGL_FramesAhead", &type, &data));
    QCOMPARE(data, QByteArray::fromHex("07000000"));
    QVERIFY(machine->store.storedValue(secondAdapterKey, "OGL_VSync", &type, &data));
    QCOMPARE(data, QByteArray::fromHex("00000000"));
    // The value was loaded from the second adapter, so it must not count as edited there.
    if (selected == 1)
        QCOMPARE(control(*panel, "Frames ahead")->font().italic(), false);
}

// The second row is a page without any content, which must still get a whole title.
void tst_changesView::tabTitlesWhole_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addRow("two short names") << panelMachine::fixture(QStringLiteral("changes-two-pages.xml"));
    QTest::addRow("one page") << QByteArrayLiteral("<Description><Tab Name=\"Main\"/></Description>");
}

// With so few tabs in a window 600 pixels wide, no title may be shortened and nothing may need
// scrolling.
void tst_changesView::tabTitlesWhole()
{
    QFETCH(QByteArray, description);
    machine->putDescription(description);
    panel = machine->startPanel();
    panel->setWindowFlags(Qt::Window);
    panel->resize(600, 600);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));

    pageTabBar* bar = panel->pageWidget()->tabBar();
    for (int page = 0; page < bar->count(); ++page) {
        const int textWidth = bar->fontMetrics().horizontalAdvance(bar->tabText(page));
        // Strictly wider than the text, because a tab also needs room around its title.
        QVERIFY2(bar->tabRect(page).width() > textWidth, qPrintable(bar->tabText(page)));
        QVERIFY(bar->rect().contains(bar->tabRect(page)));
    }
    // Tool buttons inside the bar serve for scrolling, so none may show while all the tabs fit.
    for (const QToolButton* scroll : bar->findChildren<QToolButton*>())
        QVERIFY(!scroll->isVisible());
}

// Supplies a main() with a QApplication, which the widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(tst_changesView)
#include "tst_changesView.moc"
