/*
 * Checks the line edit editor, where the text in the line and the editor's value are two things:
 * typed text becomes the value only when editing finishes, here with Return. The typing tests send
 * keys to a window on screen, so that a validator for Int with both limits can refuse them. The
 * other tests set text in code, which takes effect at once and does not pass the validator.
 * Modified state and save flag follow the value, not the text being typed.
 */
#include "builtPage.h"
#include "editors/lineEditItem.h"

#include <QLineEdit>
#include <QTest>

namespace {
const QString byteInt = QStringLiteral(
    R"(<Item Name="Level"><ItemType Type="LineEdit" Format="Int" Min="0" Max="255"><Value>10</Value>)"
    R"(</ItemType></Item>)");
const QString freeText = QStringLiteral(
    R"(<Item Name="Path"><ItemType Type="LineEdit" Format="Str"><Value>cache</Value></ItemType></Item>)");
}  // namespace

class tst_lineEditItem : public QObject {
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void valueTakenWhenEditingFinishes();
    void setValueText_data();
    void setValueText();
    void restoreDefault_data();
    void restoreDefault();
};

void tst_lineEditItem::typing_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");

    // The limit 255 has three digits, so a fourth digit cannot lead to a number in range and the
    // key is dropped.
    QTest::addRow("Int 0 to 255 refuses a fourth digit") << byteInt << "2555" << "255" << "255";
    // With Min 0 a minus sign cannot begin a number in range; it is dropped and the 7 goes
    // through.
    QTest::addRow("Int 0 to 255 refuses a minus sign") << byteInt << "-7" << "7" << "7";
    QTest::addRow("Int 0 to 255 refuses letters") << byteInt << "x1" << "1" << "1";
    // 300 has as many digits as 255, so it can be typed, but Return does not finish the editing
    // while the number is out of range, and the value stays 10.
    QTest::addRow("Int 0 to 255 keeps the old value for 300") << byteInt << "300" << "300" << "10";
    // Max without Min is left aside, and the range is that of int.
    QTest::addRow("Int with Max but no Min takes the whole int range")
        << R"(<Item><ItemType Type="LineEdit" Format="Int" Max="10"/></Item>)" << "-70000" << "-70000" << "-70000";
    QTest::addRow("Int with Max but no Min takes more than Max")
        << R"(<Item><ItemType Type="LineEdit" Format="Int" Max="10"/></Item>)" << "123456" << "123456" << "123456";
    QTest::addRow("Str takes any text") << freeText << "a b-7" << "a b-7" << "a b-7";
    // The case of Format counts: int is not Int, so no validator holds back the letter.
    QTest::addRow("lower-case int is free text")
        << R"(<Item><ItemType Type="LineEdit" Format="int"/></Item>)" << "x1" << "x1" << "x1";
}

void tst_lineEditItem::typing()
{
    QFETCH(QString, xml);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, value);

    const builtPage page(onePage(xml));
    auto& editor = page.editorAs<lineEditItem>();
    auto* line = qobject_cast<QLineEdit*>(editor.widget());
    QVERIFY(line);
    page.page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page()));

    // Clearing in code does not finish an edit, so the value is still the old one until Return.
    line->clear();
    // Keys meet the validator one by one, so a refused key leaves the ones before and after it in
    // place.
    QTest::keyClicks(line, keys);
    QCOMPARE(line->text(), shown);
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(editor.valueText(), value);
}

void tst_lineEditItem::valueTakenWhenEditingFinishes()
{
    const builtPage page(onePage(freeText));
    auto& editor = page.editorAs<lineEditItem>();
    auto* line = qobject_cast<QLineEdit*>(editor.widget());
    page.page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page()));
    QCOMPARE(editor.valueText(), QStringLiteral("cache"));

    // The new text is in the line only; value, modified state and save flag wait for Return.
    QTest::keyClicks(line, "-old");
    QCOMPARE(editor.valueText(), QStringLiteral("cache"));
    QVERIFY(!editor.isModified());
    QVERIFY(!page.flag.raised());

    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(editor.valueText(), QStringLiteral("cache-old"));
    QVERIFY(editor.isModified());
    QVERIFY(page.flag.raised());
}

void tst_lineEditItem::setValueText_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("value");

    QTest::addRow("empty") << freeText << "" << false << "cache";
    QTest::addRow("any text") << freeText << "C:\\temp" << true << "C:\\temp";
    QTest::addRow("the default text") << freeText << "cache" << true << "cache";
    // Set in code, 999 becomes the value, while the same number typed would not be taken.
    QTest::addRow("Int beyond its limits, the validator is not applied") << byteInt << "999" << true << "999";
}

void tst_lineEditItem::setValueText()
{
    QFETCH(QString, xml);
    QFETCH(QString, text);
    QFETCH(bool, applied);
    QFETCH(QString, value);

    const builtPage page(onePage(xml));
    auto& editor = page.editorAs<lineEditItem>();
    editor.setValueText(text);
    QCOMPARE(editor.valueText(), value);
    QCOMPARE(qobject_cast<QLineEdit*>(editor.widget())->text(), value);
    QCOMPARE(editor.isModified(), applied);
    QCOMPARE(page.flag.raised(), applied);
}

void tst_lineEditItem::restoreDefault_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("modified");

    QTest::addRow("never changed") << "" << false;
    // Loading the default text marks the editor modified, and the restore clears that because the
    // value does not change.
    QTest::addRow("loaded with its default") << "cache" << false;
    QTest::addRow("loaded with another text") << "other" << true;
}

void tst_lineEditItem::restoreDefault()
{
    QFETCH(QString, loaded);
    QFETCH(bool, modified);

    const builtPage page(onePage(freeText));
    auto& editor = page.editorAs<lineEditItem>();
    editor.setValueText(loaded);
    editor.restoreDefault();
    QCOMPARE(editor.isModified(), modified);
    QCOMPARE(editor.valueText(), QStringLiteral("cache"));
    QCOMPARE(qobject_cast<QLineEdit*>(editor.widget())->text(), QStringLiteral("cache"));
}

QTEST_MAIN(tst_lineEditItem)
#include "tst_lineEditItem.moc"
