/*
 * Opens real modal message boxes and answers them by simulated key presses, then compares the
 * returned answer with the one expected for that key. Since the call that opens a box blocks until
 * it is answered, each test first queues the key press with pressInBox() and only then asks the
 * question.
 */
#include "app/messageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(userDialog::conflictAnswer)
Q_DECLARE_METATYPE(userDialog::choice)

namespace {
// Presses `key` (with `modifiers`) in the message box once it is shown and active, as a user's
// keyboard reaches it, and keeps its text.
void pressInBox(Qt::Key key, Qt::KeyboardModifiers modifiers, QString* shownText)
{
    // The timer fires inside the event loop of the open box. Captures are copies because this
    // function has long returned by then; shownText must point to something that outlives the box,
    // here a local of the waiting test. When the box is not up or not active yet, the function
    // queues itself again for another 10 ms.
    QTimer::singleShot(10, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return pressInBox(key, modifiers, shownText);
        box->activateWindow();
        if (!QTest::qWaitForWindowActive(box))
            return pressInBox(key, modifiers, shownText);
        *shownText = box->text();
        // Keys go to the focused widget as from a real keyboard, or to the box itself if nothing
        // has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, key, modifiers);
    });
}
}  // namespace

// The panel's questions answered from the keyboard: each button has its key, and Escape cancels.
class tst_messageBoxes : public QObject {
    Q_OBJECT

private slots:
    void conflictQuestion_data();
    void conflictQuestion();
    void unsavedEditsQuestion_data();
    void unsavedEditsQuestion();
};

void tst_messageBoxes::conflictQuestion_data()
{
    // Key and modifiers travel as plain ints and are cast back to their Qt types in the test body.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<userDialog::conflictAnswer>("answer");

    QTest::addRow("Alt+O overwrites") << int(Qt::Key_O) << int(Qt::AltModifier) << userDialog::conflictAnswer::overwrite;
    QTest::addRow("Alt+R reloads") << int(Qt::Key_R) << int(Qt::AltModifier) << userDialog::conflictAnswer::reload;
    // No modifier here: Return presses whichever button is the default, so this row fails if the
    // default is moved to a button that overwrites or reloads.
    QTest::addRow("Enter takes the default, Cancel") << int(Qt::Key_Return) << 0 << userDialog::conflictAnswer::cancel;
    QTest::addRow("Escape cancels") << int(Qt::Key_Escape) << 0 << userDialog::conflictAnswer::cancel;
}

void tst_messageBoxes::conflictQuestion()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(userDialog::conflictAnswer, answer);

    messageBoxDialog boxes;
    QString shown;
    pressInBox(Qt::Key(key), Qt::KeyboardModifiers(modifiers), &shown);
    // Blocks until the queued key closes the box, so pressInBox() has to come first.
    QCOMPARE(boxes.overwriteReloadOrCancel(QStringLiteral("changed elsewhere")), answer);
    // Filled in by pressInBox() just before the key press; it shows that the box answered was the
    // one carrying this question.
    QCOMPARE(shown, QStringLiteral("changed elsewhere"));
}

void tst_messageBoxes::unsavedEditsQuestion_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<userDialog::choice>("answer");

    QTest::addRow("Alt+S saves") << int(Qt::Key_S) << int(Qt::AltModifier) << userDialog::choice::save;
    QTest::addRow("Alt+D discards") << int(Qt::Key_D) << int(Qt::AltModifier) << userDialog::choice::discard;
    // Cancel and Escape must give the same answer, stay, so that backing out never loses the
    // edits.
    QTest::addRow("Alt+C cancels") << int(Qt::Key_C) << int(Qt::AltModifier) << userDialog::choice::stay;
    QTest::addRow("Escape cancels") << int(Qt::Key_Escape) << 0 << userDialog::choice::stay;
}

void tst_messageBoxes::unsavedEditsQuestion()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(userDialog::choice, answer);

    messageBoxDialog boxes;
    QString shown;
    pressInBox(Qt::Key(key), Qt::KeyboardModifiers(modifiers), &shown);
    QCOMPARE(boxes.saveDiscardOrStay(QStringLiteral("unsaved")), answer);
}

QTEST_MAIN(tst_messageBoxes)
#include "tst_messageBoxes.moc"
