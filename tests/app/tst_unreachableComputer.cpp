/*
 * Starts the panel for a local or a remote computer and checks what it tells the user at start.
 * Each row says whether the computer exists in the store and which pieces of text the one notice
 * must hold. A row without such pieces expects silence.
 */
#include "app/drvTuner.h"
#include "machine/startupTarget.h"
#include "panelMachine.h"

#include <QComboBox>
#include <QTest>

// A remote computer that cannot be reached is named at start, with what the panel shows instead;
// the administrator never takes the description's defaults for that computer's values.
class tst_unreachableComputer : public QObject {
    Q_OBJECT

private slots:
    void toldAtStart_data();
    void toldAtStart();
};

void tst_unreachableComputer::toldAtStart_data()
{
    QTest::addColumn<QString>("computer");  // empty: the local one
    QTest::addColumn<bool>("windowsFolderThere");
    QTest::addColumn<QStringList>("told");   // parts of the one notice; empty: no notice

    QTest::addRow("local computer: nothing to tell") << QString() << true << QStringList{};
    QTest::addRow("no such computer") << "LAB02" << false
                                      << QStringList{"The computer LAB02 could not be reached",
                                                     "registry with its display adapters", "\\\\LAB02\\c$\\Windows\\",
                                                     "shows the description's defaults", "save will fail"};
    // The computer and its Windows folder are there, but no adapter is added, so only the registry
    // half fails.
    QTest::addRow("reached, but no adapter in its registry") << "LAB03" << true
                                                             << QStringList{"The registry of LAB03 could not be reached",
                                                                            "show their defaults", "configuration file"};
}

void tst_unreachableComputer::toldAtStart()
{
    QFETCH(QString, computer);
    QFETCH(bool, windowsFolderThere);
    QFETCH(QStringList, told);

    panelMachine machine;
    machine.putDescription(panelMachine::fixture(QStringLiteral("file-setting-only.xml")));
    // Kept in a variable because constData() points into it while the target is made.
    const QByteArray name = computer.toLocal8Bit();
    if (!computer.isEmpty() && windowsFolderThere) {
        machine.store.addComputer(computer);
        machine.store.setWindowsFolder(QStringLiteral("C:\\Windows"), computer);
    }
    const auto panel = machine.startPanel(startupMachineTarget(computer.isEmpty() ? nullptr : name.constData()));

    if (told.isEmpty()) {
        // Silence cannot be waited for, so a late notice gets 50 ms to turn up.
        QTest::qWait(50);
        QVERIFY(machine.messages().isEmpty());
        return;
    }
    QTRY_COMPARE(machine.messages().size(), 1);
    const QStringList messages = machine.messages();
    for (const QString& part : told)
        QVERIFY2(messages.first().contains(part), qPrintable(messages.first()));
    // With no adapters read, there is none to choose.
    QVERIFY(!panel->adapterCombo()->isEnabled());
}

QTEST_MAIN(tst_unreachableComputer)
#include "tst_unreachableComputer.moc"
