/*
 * Builds a one-item page from XML and checks the spin box editor on it: the range and start value
 * read from the XML, which texts it takes, what restoring the default does, and a real key press.
 * The _data functions supply rows to the function of the same name, which builds a fresh page for
 * each row. Editor text, widget value, modified state and the page's save flag are compared side
 * by side, because a change that reaches just one of them would show or save the wrong thing.
 */
#include "builtPage.h"
#include "editors/spinBoxItem.h"

#include <QSpinBox>
#include <QTest>

namespace {
// The Value of 5 has no Default attribute, so it must not become the start value: the rows below
// expect 1, the Min.
const QString oneToEight = QStringLiteral(
    R"(<Item Name="Samples"><ItemType Type="SpinBox" Min="1" Max="8"><Value>5</Value></ItemType></Item>)");
}  // namespace

class tst_spinBoxItem : public QObject {
    Q_OBJECT

private slots:
    void rangeAndDefault_data();
    void rangeAndDefault();
    void setValueText_data();
    void setValueText();
    void restoreDefault_data();
    void restoreDefault();
    void arrowKeySetsSaveFlag();
};

void tst_spinBoxItem::rangeAndDefault_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("value");

    const QStringList none;
    QTest::addRow("no Default marker starts at Min") << oneToEight << none << 1 << 8 << "1";
    QTest::addRow("Default marker")
        << R"(<Item><ItemType Type="SpinBox" Min="-4" Max="4"><Value Default="">3</Value></ItemType></Item>)" << none
        << -4 << 4 << "3";
    // The order of the messages is part of the expectation, since the lists are compared element
    // by element.
    QTest::addRow("Min and Max missing, Min reported first")
        << R"(<Item><ItemType Type="SpinBox"/></Item>)"
        << QStringList{"Missing Min value for SpinBox", "Missing Max value for SpinBox"} << 0 << 0 << "0";
    // With Max missing the range collapses to 3..3, so 3 is the only value left to show.
    QTest::addRow("Max missing takes Min")
        << R"(<Item><ItemType Type="SpinBox" Min="3"/></Item>)" << QStringList{"Missing Max value for SpinBox"} << 3
        << 3 << "3";
    QTest::addRow("Min missing counts as 0")
        << R"(<Item><ItemType Type="SpinBox" Max="6"/></Item>)" << QStringList{"Missing Min value for SpinBox"} << 0
        << 6 << "0";
    // Min is present here, so no message is expected even though its text cannot be used.
    QTest::addRow("Min that is not a number counts as 0")
        << R"(<Item><ItemType Type="SpinBox" Min="low" Max="6"/></Item>)" << none << 0 << 6 << "0";
}

void tst_spinBoxItem::rangeAndDefault()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, messages);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, value);

    const builtPage page(onePage(xml));
    auto& editor = page.editorAs<spinBoxItem>();
    QCOMPARE(page.machine.messages, messages);
    auto* spin = qobject_cast<QSpinBox*>(editor.widget());
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(editor.valueText(), value);
    QCOMPARE(QString::number(spin->value()), value);
    // Taking the start value from the XML must not count as an edit by the user.
    QVERIFY(!editor.isModified());
}

void tst_spinBoxItem::setValueText_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("value");

    QTest::addRow("empty") << oneToEight << "" << false << "1";
    QTest::addRow("not a number") << oneToEight << "four" << false << "1";
    // Only decimal text is taken: 0x4 would be 4, well inside 1..8, and is still dropped.
    QTest::addRow("hexadecimal") << oneToEight << "0x4" << false << "1";
    QTest::addRow("above Max") << oneToEight << "9" << false << "1";
    QTest::addRow("below Min") << oneToEight << "0" << false << "1";
    // 4294967300 is 2^32 + 4. Cut down to 32 bits it would become 4 and pass the range check, so
    // the conversion has to notice the overflow.
    QTest::addRow("beyond the int range") << oneToEight << "4294967300" << false << "1";
    QTest::addRow("Max") << oneToEight << "8" << true << "8";
    // Setting the value already shown still counts as applied: the modified state and the save
    // flag must not depend on the widget seeing a change.
    QTest::addRow("Min, the value it already has") << oneToEight << "1" << true << "1";
    QTest::addRow("no Min and Max takes 0") << R"(<Item><ItemType Type="SpinBox"/></Item>)" << "0" << true << "0";
    // Without Min and Max the range is 0..0, which leaves 1 outside it.
    QTest::addRow("no Min and Max drops 1") << R"(<Item><ItemType Type="SpinBox"/></Item>)" << "1" << false << "0";
}

void tst_spinBoxItem::setValueText()
{
    QFETCH(QString, xml);
    QFETCH(QString, text);
    QFETCH(bool, applied);
    QFETCH(QString, value);

    const builtPage page(onePage(xml));
    auto& editor = page.editorAs<spinBoxItem>();
    editor.setValueText(text);
    QCOMPARE(editor.valueText(), value);
    QCOMPARE(QString::number(qobject_cast<QSpinBox*>(editor.widget())->value()), value);
    QCOMPARE(editor.isModified(), applied);
    QCOMPARE(page.flag.raised(), applied);
}

void tst_spinBoxItem::restoreDefault_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("modified");

    QTest::addRow("never changed") << "" << false;
    // The loaded 1 marks the editor modified, as setValueText shows above; restoring must clear
    // that again.
    QTest::addRow("loaded with its default") << "1" << false;
    // Going from a loaded 7 back to 1 is itself a change to save, so the editor stays modified.
    QTest::addRow("loaded with another value") << "7" << true;
}

void tst_spinBoxItem::restoreDefault()
{
    QFETCH(QString, loaded);
    QFETCH(bool, modified);

    const builtPage page(onePage(oneToEight));
    auto& editor = page.editorAs<spinBoxItem>();
    editor.setValueText(loaded);
    editor.restoreDefault();
    QCOMPARE(editor.isModified(), modified);
    QCOMPARE(editor.valueText(), QStringLiteral("1"));
    QCOMPARE(qobject_cast<QSpinBox*>(editor.widget())->value(), 1);
}

void tst_spinBoxItem::arrowKeySetsSaveFlag()
{
    const builtPage page(onePage(oneToEight));
    auto& editor = page.editorAs<spinBoxItem>();
    auto* view = editor.widget();
    // The key has to reach a widget in a window that is on screen, hence the wait before the
    // click.
    page.page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page()));

    // One step up from the start value 1 gives 2, this time through the widget's own signal path
    // and not through setValueText.
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(editor.valueText(), QStringLiteral("2"));
    QVERIFY(editor.isModified());
    QVERIFY(page.flag.raised());
}

QTEST_MAIN(tst_spinBoxItem)
#include "tst_spinBoxItem.moc"
