/*
 * Starts the real panel window on a fixture description, toggles its first check box by key press,
 * then tries to close the window or switch the target, and checks the questions asked, the window
 * and the file on disk. Each data row gets its own machine and scripted dialog from init(). The
 * test body must set the dialog's answer before the action that asks, and cleanup() then takes
 * everything down in reverse order of creation.
 */
#include "app/drvTuner.h"
#include "app/searchBar.h"
#include "app/searchField.h"
#include "pages/configItem.h"
#include "pages/tab.h"
#include "answeringDialog.h"
#include "panelMachine.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {
// Searches the first menu of the menu bar for an exact text, mnemonic ampersand included: "E&xit"
// matches, "Exit" does not. Gives nullptr when no entry has that text.
QAction* fileEntry(drvTuner& panel, const QString& text)
{
    for (QAction* action : panel.panelMenuBar()->actions().first()->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

enum class way { escape, escapeFromSearch, closeButton, exitEntry };
}  // namespace

// Lets QTest carry these enums in data columns; the macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(way)
Q_DECLARE_METATYPE(userDialog::choice)

// Unsaved edits are never left behind without a word: every way of closing asks first.
class tst_closing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void closingAsks_data();
    void closingAsks();
    void targetSwitchAsks_data();
    void targetSwitchAsks();

private:
    // Left to themselves, members are destroyed last to first, so the dialog would go before the
    // panel; cleanup() resets them explicitly to take the panel first.
    std::unique_ptr<panelMachine> machine;
    std::unique_ptr<drvTuner> panel;
    std::unique_ptr<answeringDialog> dialog;
};

void tst_closing::init()
{
    machine = std::make_unique<panelMachine>();
    machine->putDescription(panelMachine::fixture(QStringLiteral("file-setting-only.xml")));
    dialog = std::make_unique<answeringDialog>();
}

// Runs after each data row, also when a failed check returned early from the test body.
void tst_closing::cleanup()
{
    panel.reset();
    dialog.reset();
    machine.reset();
}

void tst_closing::closingAsks_data()
{
    QTest::addColumn<way>("closing");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<userDialog::choice>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");

    // Rows without an edit expect no question, so this answer only fills the column.
    const auto any = userDialog::choice::stay;
    QTest::addRow("nothing edited: Escape closes at once") << way::escape << false << false << any << true << false;
    QTest::addRow("nothing edited: File > Exit closes at once") << way::exitEntry << false << false << any << true << false;
    QTest::addRow("Escape, Stay: stays with the edit") << way::escape << true << false << userDialog::choice::stay << false << false;
    QTest::addRow("two Escapes from the search: stays") << way::escapeFromSearch << true << false << userDialog::choice::stay << false
                                                       << false;
    QTest::addRow("close button, Discard: closes unsaved") << way::closeButton << true << false << userDialog::choice::discard
                                                           << true << false;
    QTest::addRow("File > Exit, Save: saves and closes") << way::exitEntry << true << false << userDialog::choice::save << true
                                                        << true;
    QTest::addRow("Escape, Save that fails: stays") << way::escape << true << true << userDialog::choice::save << false << false;
}

void tst_closing::closingAsks()
{
    QFETCH(way, closing);
    QFETCH(bool, edited);
    QFETCH(bool, saveFails);
    QFETCH(userDialog::choice, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);

    const QString configPath = machine->windowsFolder + QStringLiteral("/glConfig.xml");
    if (saveFails)
        QVERIFY(QDir().mkpath(configPath));  // a folder where the file goes: the save cannot replace it
    dialog->chosen = answer;
    // A reference, not a copy: questions asked later in the test show up in it.
    const QStringList& questions = dialog->questions;
    panel = machine->startPanel();
    // Set before show(), because changing the flags of a visible widget hides it.
    panel->setWindowFlags(Qt::Window);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    auto* box = qobject_cast<QCheckBox*>(panel->pages().first()->items().first()->widget());
    QVERIFY(box);
    // The box starts unchecked, so one Space press checks it; the last check of this test relies
    // on that.
    if (edited)
        QTest::keyClick(box, Qt::Key_Space);

    switch (closing) {
    case way::escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case way::escapeFromSearch: {
        // The first Escape clears the search, the second asks.
        searchField* line = panel->search()->line();
        QTest::keyClick(panel.get(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(line, "sync");
        QTest::keyClick(line, Qt::Key_Escape);
        // Still empty here, which proves that the search consumed the first Escape and did not
        // pass it on to the window.
        QVERIFY(questions.isEmpty());
        QTest::keyClick(line, Qt::Key_Escape);
        break;
    }
    case way::closeButton:
        panel->close();
        break;
    case way::exitEntry:
        // trigger() runs the action without opening the menu.
        fileEntry(*panel, "E&xit")->trigger();
        break;
    }

    // Exactly one question for an edit, so a way of closing that asked twice would fail too.
    QCOMPARE(questions.size(), edited ? 1 : 0);
    if (edited)
        QVERIFY(questions.first().contains(QStringLiteral("not saved")));
    // Closing hides the window but the unique_ptr still owns it, so it can be asked afterwards.
    QCOMPARE(panel->isVisible(), !closed);
    // isFile() is false for a missing path and also for a folder, so the row whose save fails,
    // with a folder at this path, correctly counts as not written.
    QCOMPARE(QFileInfo(configPath).isFile(), written);
    if (!closed) {
        QVERIFY(panel->hasUnsavedChanges());
        QCOMPARE(box->isChecked(), edited);
    }
}

void tst_closing::targetSwitchAsks_data()
{
    QTest::addColumn<userDialog::choice>("answer");
    QTest::addColumn<bool>("switched");

    QTest::addRow("Stay: the target and the edit stay") << userDialog::choice::stay << false;
    QTest::addRow("Discard: switched") << userDialog::choice::discard << true;
}

void tst_closing::targetSwitchAsks()
{
    QFETCH(userDialog::choice, answer);
    QFETCH(bool, switched);

    dialog->chosen = answer;
    const QStringList& questions = dialog->questions;
    panel = machine->startPanel();
    panel->show();
    QTest::keyClick(panel->pages().first()->items().first()->widget(), Qt::Key_Space);
    QAction* oes = fileEntry(*panel, "OES");
    oes->trigger();

    QCOMPARE(questions.size(), 1);
    // The check mark of the entry tells the current target: after Stay it must not remain on the
    // entry just triggered.
    QCOMPARE(oes->isChecked(), switched);
    // A switch that goes through shows one message, a refused one shows none.
    QCOMPARE(dialog->messages.size(), switched ? 1 : 0);
    // Holds in both rows: Stay keeps the edit, and after Discard the panel still reports unsaved
    // changes once the target has switched.
    QVERIFY(panel->hasUnsavedChanges());
}

QTEST_MAIN(tst_closing)
#include "tst_closing.moc"
