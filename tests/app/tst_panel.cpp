/*
 * Checks what the main panel offers when it finds no description: its size, its two menus, the
 * save action and which keys close it. initTestCase() runs before the tests and points
 * DRVTUNER_ROOT at a temporary folder, so no panel is built without it. Each test builds its own
 * panels, because the save flag of a panel cannot be taken back.
 */
#include "app/drvTuner.h"
#include "testPanelStart.h"
#include "pages/pageTabWidget.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QStringList entryTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts.append(action->text());
    return texts;
}

// Looks only in the second menu and compares the whole text, & included, so a changed mnemonic
// counts as a different entry. The result is null when nothing matches.
QAction* toolsEntry(drvTuner& panel, const QString& text)
{
    for (QAction* action : panel.panelMenuBar()->actions().at(1)->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
}  // namespace

class tst_panel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutAndMenus();
    void saveActionFollowsTheFlag();
    void escapeClosesAndReturnDoesNot();

private:
    // Both folders last as long as the test object and are deleted with it. Nothing is put into
    // programFolder here, which is what leaves the panels without a description.
    QTemporaryDir storeRoot;
    QTemporaryDir programFolder;
};

void tst_panel::initTestCase()
{
    qputenv("DRVTUNER_ROOT", storeRoot.path().toLocal8Bit());
}

void tst_panel::layoutAndMenus()
{
    // No description anywhere: the panel opens empty.
    drvTuner panel(testPanelStart(programFolder.path()));
    QCOMPARE(panel.objectName(), QStringLiteral("drvTunerClass"));
    QCOMPARE(panel.geometry(), QRect(200, 200, 600, 600));
    QVERIFY(panel.findChild<QLabel*>() && panel.findChild<QLabel*>()->text() == "&Device:");
    QVERIFY(panel.adapterCombo());
    QCOMPARE(panel.pageWidget()->count(), 0);
    QCOMPARE(panel.pageWidget()->elideMode(), Qt::ElideRight);

    const QList<QAction*> menus = panel.panelMenuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus.at(0)->text(), QStringLiteral("&File"));
    QCOMPARE(entryTexts(menus.at(0)->menu()), (QStringList{"OES", "&History...", "E&xit"}));
    QCOMPARE(menus.at(1)->text(), QStringLiteral("&Tools"));
    // The lists are compared as a whole, so adding, renaming or moving an entry means changing
    // them here.
    QCOMPARE(entryTexts(menus.at(1)->menu()),
             (QStringList{"&Create Kelp Source", "&Save Conf File", "Set &Default All", "Set Default for &Tab",
                          "&Pending Changes...", "&Go to Page...", "", "&Undo", "&Redo"}));
    QVERIFY(!toolsEntry(panel, "&Create Kelp Source")->isEnabled());
}

void tst_panel::saveActionFollowsTheFlag()
{
    drvTuner panel(testPanelStart(programFolder.path()));
    QAction* save = toolsEntry(panel, "&Save Conf File");
    QCOMPARE(save, panel.saveConfAction());
    QVERIFY(!save->isEnabled());
    QVERIFY(!panel.hasUnsavedChanges());

    // Clearing a flag that was never set must not enable the action either.
    panel.setSaveFlag(false);
    QVERIFY(!save->isEnabled());
    panel.setSaveFlag(true);
    QVERIFY(save->isEnabled());
    QVERIFY(panel.hasUnsavedChanges());
    panel.setSaveFlag(false);  // never clears
    QVERIFY(save->isEnabled());
    QVERIFY(panel.hasUnsavedChanges());

    // A second panel is needed because the first one stays marked as changed for good.
    drvTuner untouched(testPanelStart(programFolder.path()));
    toolsEntry(untouched, "Set Default for &Tab")->trigger();  // no page: nothing happens
    QVERIFY(!untouched.saveConfAction()->isEnabled());
    toolsEntry(untouched, "Set &Default All")->trigger();  // enables even with nothing to restore
    QVERIFY(untouched.saveConfAction()->isEnabled());
    QVERIFY(untouched.hasUnsavedChanges());
}

void tst_panel::escapeClosesAndReturnDoesNot()
{
    drvTuner panel(testPanelStart(programFolder.path()));
    // Set before show(), because changing the flags of a visible widget hides it.
    panel.setWindowFlags(Qt::Window);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy finished(&panel, &QDialog::finished);

    // Return and the keypad's Enter are separate keys in Qt, and a QDialog may answer either by
    // pressing a default button, so both are tried.
    QTest::keyClick(&panel, Qt::Key_Return);
    QTest::keyClick(&panel, Qt::Key_Enter);
    QVERIFY(panel.isVisible());
    QCOMPARE(finished.count(), 0);

    // The key goes to the combo box, so Escape must work from a child that has the focus and not
    // only from the panel itself.
    QTest::keyClick(panel.adapterCombo(), Qt::Key_Escape);
    QVERIFY(!panel.isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(panel.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_panel)
#include "tst_panel.moc"
