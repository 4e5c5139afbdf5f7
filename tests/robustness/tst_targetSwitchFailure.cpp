#include "answeringDialog.h"
#include "panelMachine.h"
#include "saveFixture.h"

#include "app/drvTuner.h"
#include "pages/configItem.h"
#include "pages/tab.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

// When the property file cannot take the new target, the switch is an error and nothing more: the
// panel keeps running with its target, its entry and the user's edits.
class tst_targetSwitchFailure : public QObject {
    Q_OBJECT

private slots:
    void errorOnlyAndKeepsRunning_data();
    void errorOnlyAndKeepsRunning();
};

void tst_targetSwitchFailure::errorOnlyAndKeepsRunning_data()
{
    QTest::addColumn<bool>("fifo");  // else a folder stands where the property file would be

    QTest::addRow("a folder named .drvTunerProp") << false;
    QTest::addRow("a FIFO named .drvTunerProp") << true;
}

void tst_targetSwitchFailure::errorOnlyAndKeepsRunning()
{
    QFETCH(bool, fifo);
    panelMachine machine;
    machine.putDescription(panelMachine::fixture(QStringLiteral("file-setting-only.xml")));
    const QString propertyPath = machine.store.root() + QStringLiteral("/.drvTunerProp");
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(propertyPath).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(propertyPath));
    // The edit is given up before the switch; the switch then fails.
    answeringDialog dialog;
    dialog.chosen = userDialog::choice::discard;
    const auto panel = machine.startPanel();
    panel->show();
    editSettings(*panel, {QStringLiteral("vsync")});
    const qsizetype startMessages = dialog.messages.size();
    QAction* oesEntry = nullptr;
    for (QAction* action : panel->panelMenuBar()->actions().first()->menu()->actions())
        if (action->text() == QStringLiteral("OES"))
            oesEntry = action;
    QVERIFY(oesEntry);

    // Run in the application's loop, so that a switch that ends the program would end it.
    QTimer::singleShot(0, oesEntry, &QAction::trigger);
    QTimer::singleShot(500, [] { QCoreApplication::exit(7); });
    QCOMPARE(QApplication::exec(), 7);

    QCOMPARE(dialog.messages.mid(startMessages), QStringList{QStringLiteral("Error: Cannot set target in .drvTunerProp!")});
    QVERIFY(!oesEntry->isChecked());
    QVERIFY(!panel->isOesTarget());
    QVERIFY(panel->isVisible());
    QVERIFY(panel->hasUnsavedChanges());
    QCOMPARE(panel->pages().first()->items().first()->valueText(), QStringLiteral("1"));
    QCOMPARE(QFileInfo(propertyPath).isDir(), !fifo);
}

QTEST_MAIN(tst_targetSwitchFailure)
#include "tst_targetSwitchFailure.moc"
