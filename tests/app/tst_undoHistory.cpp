/*
 * Drives the whole panel in this process against a made-up computer and checks its undo stack.
 * Widget edits, Set Default All, a reverted pending change and a restore from the history window
 * each become a step, while a save or an adapter switch empties the stack. Each test runs on what
 * init() lays down, starts the panel itself and edits through widgets, menu actions or the core.
 * It then compares the values in the core, the widgets, the pending changes and the save action,
 * which have to agree after each undo and redo.
 */
#include "app/drvTuner.h"
#include "app/historyWindow.h"
#include "app/settingsUndo.h"
#include "export/pendingChanges.h"
#include "model/settingsCore.h"
#include "pages/configItem.h"
#include "pages/pageTabWidget.h"
#include "pages/tab.h"
#include "panelMachine.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {
// Filtering and the log file come from the file; vertical sync from the registry.
const QByteArray stored =
    QByteArrayLiteral("<OpenGL><Private><filtering>2</filtering><logFile>old.log</logFile></Private></OpenGL>");

// The match is on the start of the text, since Undo and Redo append the name of their step. The
// text includes the & of the keyboard shortcut, so callers must pass it too. Returns null if no
// entry begins so.
QAction* menuEntry(drvTuner& panel, int menu, const QString& textStart)
{
    for (QAction* action : panel.panelMenuBar()->actions().at(menu)->menu()->actions())
        if (action->text().startsWith(textStart))
            return action;
    return nullptr;
}

// Counts on the menu bar's order: the menu at index 1 holds Undo, Redo and Set Default All.
QAction* toolsEntry(drvTuner& panel, const QString& textStart) { return menuEntry(panel, 1, textStart); }

// Gives the index of the first exact match, or -1. The callers pass the result on unchecked, so
// the name must be in the loaded description.
int settingNamed(drvTuner& panel, const QString& mangledName)
{
    const settingValues& values = panel.settings()->values();
    for (int setting = 0; setting < values.count(); ++setting)
        if (values.description(setting).mangledName == mangledName)
            return setting;
    return -1;
}

QString valueOf(drvTuner& panel, const QString& mangledName)
{
    return panel.settings()->values().valueText(settingNamed(panel, mangledName));
}

// Looks through the items of every page and returns null if none shows the setting. Callers cast
// the result statically, so they must know which kind of widget the description gives it.
QWidget* widgetOf(drvTuner& panel, const QString& mangledName)
{
    for (tab* page : panel.pages())
        for (configItem* item : page->items())
            if (item->setting() == settingNamed(panel, mangledName))
                return item->widget();
    return nullptr;
}

// Converted to int because QCOMPARE wants the same type on both sides.
int pendingCount(drvTuner& panel) { return int(pendingChanges(*panel.settings(), QString(), QString()).size()); }

QString historyFolderOf(const panelMachine& machine) { return machine.windowsFolder + QStringLiteral("/glConfig.history"); }
}  // namespace

class tst_undoHistory : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void undoAndRedoAcrossPagesBackToTheLoadedState();
    void undoKeysAndTypingAsOneStep();
    void revertInPendingChangesIsAStep();
    void saveAndAdapterSwitchStartANewStack();
    void historyWindowRestoresAsAnUndoableEdit();
    void historyThatCannotBeWrittenIsToldAfterTheSave();

private:
    // Declared before the panel, so that the panel is destroyed first.
    std::unique_ptr<panelMachine> machine;
    std::unique_ptr<drvTuner> panel;
};

// Runs before each test. The panel is not started here, because some tests first add an adapter or
// block the history's folder.
void tst_undoHistory::init()
{
    machine = std::make_unique<panelMachine>();
    machine->store.setDword(machine->adapterKey, QStringLiteral("OGL_VSync"), 1);
    machine->putDescription(panelMachine::fixture(QStringLiteral("changes-two-pages.xml")));
    // These values differ from the defaults the tests expect: filtering is 2 against 0, the log
    // file old.log against gl.log. Set Default All therefore has something to change.
    machine->putConfigFile(stored);
}

// Also runs after a failed test. The panel goes before the machine it was started from.
void tst_undoHistory::cleanup()
{
    panel.reset();
    machine.reset();
}

void tst_undoHistory::undoAndRedoAcrossPagesBackToTheLoadedState()
{
    panel = machine->startPanel();
    QAction* undo = toolsEntry(*panel, "&Undo");
    QAction* redo = toolsEntry(*panel, "&Redo");
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    // If this page were built already, the check below would not show that a default reaches a
    // setting without a widget.
    QVERIFY(!panel->pages().at(1)->isBuilt());

    // click() acts as a user would and emits clicked as well as toggled. It takes vsync from the
    // stored 1 to 0.
    static_cast<QCheckBox*>(widgetOf(*panel, "vsync"))->click();
    QCOMPARE(undo->text(), QStringLiteral("&Undo: Vertical sync \u2192 not checked"));
    toolsEntry(*panel, "Set &Default All")->trigger();
    QCOMPARE(undo->text(), QStringLiteral("&Undo: Set Default All"));
    // The log file's page is not built: its default was put back in the core alone.
    QCOMPARE(valueOf(*panel, "logFile"), QStringLiteral("gl.log"));
    QCOMPARE(valueOf(*panel, "filtering"), QStringLiteral("0"));

    // Set Default All is one step.
    undo->trigger();
    QCOMPARE(valueOf(*panel, "logFile"), QStringLiteral("old.log"));
    QCOMPARE(valueOf(*panel, "filtering"), QStringLiteral("2"));
    // Only the defaults step is taken back; the click before it still stands, so there is still
    // something to save.
    QCOMPARE(valueOf(*panel, "vsync"), QStringLiteral("0"));
    QVERIFY(panel->saveConfAction()->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("&Redo: Set Default All"));

    // Back to the loaded state: nothing to save, nothing pending.
    undo->trigger();
    QCOMPARE(valueOf(*panel, "vsync"), QStringLiteral("1"));
    QVERIFY(static_cast<QCheckBox*>(widgetOf(*panel, "vsync"))->isChecked());
    QVERIFY(!panel->saveConfAction()->isEnabled());
    QVERIFY(!panel->hasUnsavedChanges());
    QCOMPARE(pendingCount(*panel), 0);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));

    // Replays both steps in their order: vsync off, then the defaults.
    redo->trigger();
    redo->trigger();
    QVERIFY(panel->saveConfAction()->isEnabled());
    QCOMPARE(valueOf(*panel, "vsync"), QStringLiteral("0"));
    QCOMPARE(valueOf(*panel, "logFile"), QStringLiteral("gl.log"));
    // The page built now shows the value the redo left.
    panel->pageWidget()->setCurrentIndex(1);
    QVERIFY(panel->pages().at(1)->isBuilt());
    QCOMPARE(static_cast<QLineEdit*>(widgetOf(*panel, "logFile"))->text(), QStringLiteral("gl.log"));
    undo->trigger();
    QCOMPARE(static_cast<QLineEdit*>(widgetOf(*panel, "logFile"))->text(), QStringLiteral("old.log"));
    // The undo put filtering and the log file back to their stored values, so only vsync, 0
    // against a stored 1, is pending.
    QCOMPARE(pendingCount(*panel), 1);
}

void tst_undoHistory::undoKeysAndTypingAsOneStep()
{
    panel = machine->startPanel();
    // Key presses reach shortcuts only in a shown window. Changing the flags hides a widget, so
    // this comes before show().
    panel->setWindowFlags(Qt::Window);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    auto* frames = static_cast<QSpinBox*>(widgetOf(*panel, "framesAhead"));
    frames->setValue(3);
    frames->setValue(4);
    auto* filtering = static_cast<QComboBox*>(widgetOf(*panel, "filtering"));
    filtering->setCurrentIndex(0);
    // 3 and then 4 in the same spin box merge into one step; the change of filtering starts the
    // second.
    QCOMPARE(panel->undoSteps()->stack().count(), 2);
    QCOMPARE(toolsEntry(*panel, "&Undo")->text(), QStringLiteral("&Undo: Filtering \u2192 Bilinear"));

    // Takes the focus away from editors that have undo keys of their own, so that Ctrl+Z reaches
    // the panel's action.
    panel->pageWidget()->setFocus();
    QTest::keyClick(panel.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(filtering->currentIndex(), 2);
    QTest::keyClick(panel.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(frames->value(), 2);
    QVERIFY(!panel->saveConfAction()->isEnabled());
    // Ctrl+Shift+Z and Ctrl+Y both redo. The merged step goes from 2 straight to 4, without
    // stopping at 3.
    QTest::keyClick(panel.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(frames->value(), 4);
    QTest::keyClick(panel.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(filtering->currentIndex(), 0);
    QVERIFY(panel->saveConfAction()->isEnabled());
}

void tst_undoHistory::revertInPendingChangesIsAStep()
{
    panel = machine->startPanel();
    static_cast<QCheckBox*>(widgetOf(*panel, "vsync"))->click();
    QCOMPARE(pendingCount(*panel), 1);
    // Called on the core, with no widget involved. The revert adds a step of its own instead of
    // taking the click off the stack, so undoing it brings back vsync 0 and the pending change.
    revertPendingChange(*panel->settings(), settingNamed(*panel, "vsync"));
    QCOMPARE(pendingCount(*panel), 0);
    QAction* undo = toolsEntry(*panel, "&Undo");
    QCOMPARE(undo->text(), QStringLiteral("&Undo: Vertical sync \u2192 checked"));
    undo->trigger();
    QCOMPARE(valueOf(*panel, "vsync"), QStringLiteral("0"));
    QCOMPARE(pendingCount(*panel), 1);
    QVERIFY(panel->saveConfAction()->isEnabled());
}

void tst_undoHistory::saveAndAdapterSwitchStartANewStack()
{
    // Added before the panel starts. Its vsync is 0 against the first adapter's 1, so the value
    // shows which adapter was read.
    const QString secondKey =
        machine->store.addAdapter(1, QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\0001"), false);
    machine->store.setDword(secondKey, QStringLiteral("OGL_VSync"), 0);
    panel = machine->startPanel();
    static_cast<QComboBox*>(widgetOf(*panel, "filtering"))->setCurrentIndex(0);
    QCOMPARE(panel->writeConfigFile(), fileOk);
    // Filtering 0 is now the stored value, so there is nothing left to undo or to save.
    QVERIFY(!panel->undoSteps()->stack().canUndo());
    QVERIFY(!panel->saveConfAction()->isEnabled());

    // A file setting's edit survives the switch, and so does the save flag; the registry values read
    // anew are no step.
    static_cast<QComboBox*>(widgetOf(*panel, "filtering"))->setCurrentIndex(2);
    panel->adapterCombo()->setCurrentIndex(1);
    QCOMPARE(valueOf(*panel, "vsync"), QStringLiteral("0"));
    QVERIFY(!panel->undoSteps()->stack().canUndo());
    QVERIFY(panel->saveConfAction()->isEnabled());
    static_cast<QCheckBox*>(widgetOf(*panel, "vsync"))->click();
    toolsEntry(*panel, "&Undo")->trigger();
    QCOMPARE(valueOf(*panel, "vsync"), QStringLiteral("0"));
    // Undoing the new stack's only step does not mean all is saved: filtering is 2 here and still
    // 0 in the file.
    QVERIFY(panel->saveConfAction()->isEnabled());
}

void tst_undoHistory::historyWindowRestoresAsAnUndoableEdit()
{
    panel = machine->startPanel();
    auto* filtering = static_cast<QComboBox*>(widgetOf(*panel, "filtering"));
    filtering->setCurrentIndex(0);
    static_cast<QCheckBox*>(widgetOf(*panel, "vsync"))->click();
    // The first save holds vsync 1 to 0 and filtering 2 to 0, the second only filtering 0 to 1.
    QCOMPARE(panel->writeConfigFile(), fileOk);
    filtering->setCurrentIndex(1);
    QCOMPARE(panel->writeConfigFile(), fileOk);

    menuEntry(*panel, 0, "&History...")->trigger();
    auto* window = panel->findChild<historyWindow*>();
    QVERIFY(window && window->isVisible());
    QTableWidget* saves = window->savesTable();
    // The newest save is in row 0.
    QCOMPARE(saves->rowCount(), 2);
    QCOMPARE(saves->item(0, 2)->text(), QStringLiteral("drvTuner"));
    QCOMPARE(saves->item(0, 5)->text(), QStringLiteral("Filtering"));
    // Filtering was edited first, so the names are not listed in the order of the edits.
    QCOMPARE(saves->item(1, 5)->text(), QStringLiteral("Vertical sync, Filtering"));

    saves->selectRow(1);
    QTableWidget* changes = window->changesTable();
    QCOMPARE(changes->rowCount(), 2);
    QCOMPARE(changes->item(0, 2)->text(), QStringLiteral("on (1)"));
    QCOMPARE(changes->item(0, 3)->text(), QStringLiteral("off (0)"));
    // The registry bytes of a 32-bit number, lowest byte first: 1 is 01 00 00 00.
    QCOMPARE(changes->item(0, 4)->text(), QStringLiteral("01 00 00 00 \u2192 00 00 00 00"));
    QCOMPARE(changes->item(1, 2)->text(), QStringLiteral("Anisotropic (2)"));

    // Restoring the older save goes back past the newer one too: filtering goes from 1 to 2, vsync
    // from 0 to 1. Only the panel changes, so both are pending until the next save.
    window->restoreButton()->click();
    QCOMPARE(valueOf(*panel, "vsync"), QStringLiteral("1"));
    QCOMPARE(valueOf(*panel, "filtering"), QStringLiteral("2"));
    QVERIFY(static_cast<QCheckBox*>(widgetOf(*panel, "vsync"))->isChecked());
    QVERIFY(panel->saveConfAction()->isEnabled());
    QCOMPARE(pendingCount(*panel), 2);
    QAction* undo = toolsEntry(*panel, "&Undo");
    // The older save is called save 2, which fits its place in the table and not its order in
    // time.
    QCOMPARE(undo->text(), QStringLiteral("&Undo: Restore the state before save 2"));
    // One undo takes back both settings, to what the second save left on disk.
    undo->trigger();
    QCOMPARE(valueOf(*panel, "filtering"), QStringLiteral("1"));
    QCOMPARE(pendingCount(*panel), 0);
    QVERIFY(!panel->saveConfAction()->isEnabled());
}

void tst_undoHistory::historyThatCannotBeWrittenIsToldAfterTheSave()
{
    // A file where the history's folder would go.
    panelMachine::writeFile(historyFolderOf(*machine), QByteArray());
    panel = machine->startPanel();
    static_cast<QComboBox*>(widgetOf(*panel, "filtering"))->setCurrentIndex(0);
    QCOMPARE(panel->writeConfigFile(), fileOk);
    QVERIFY(!panel->saveConfAction()->isEnabled());
    // Read from disk, to show that the save itself went through although its history could not.
    QFile file(machine->windowsFolder + QStringLiteral("/glConfig.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<filtering>0</filtering>"));
    // The message may come only once the event loop runs, so it is waited for.
    QTRY_VERIFY(!machine->messages().isEmpty());
    QVERIFY2(machine->messages().last().startsWith("The save was made, but the history of saves could not keep it"),
             qPrintable(machine->messages().last()));
}

// Makes a QApplication, which widgets need. The moc file is included because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(tst_undoHistory)
#include "tst_undoHistory.moc"
