/*
 * Checks the check box editor from its XML to its value, which is the text 0 or 1. The tests build
 * a page with one item, read the start state that its Value element gives, then change the box by
 * text, by restoring the default and by mouse. After a change they compare the value with the
 * modified state and, where text or a click made it, with the page's save flag. Text other than 0
 * and 1 leaves the editor as it was.
 */
#include "builtPage.h"
#include "editors/checkBoxItem.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

class tst_checkBoxItem : public QObject {
    Q_OBJECT

private slots:
    void startState_data();
    void startState();
    void setValueText_data();
    void setValueText();
    void restoreDefault_data();
    void restoreDefault();
    void clickSetsSaveFlag();
};

void tst_checkBoxItem::startState_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("checked");

    QTest::addRow("no Value") << R"(<Item Name="Fog"><ItemType Type="CheckBox"/></Item>)" << false;
    // A Value counts as the default only when it has a Default attribute.
    QTest::addRow("Value 1 without Default marker")
        << R"(<Item Name="Fog"><ItemType Type="CheckBox"><Value>1</Value></ItemType></Item>)" << false;
    // The marker counts by being there, even when empty; the state comes from the element's text,
    // where 2 checks the box as 1 does.
    QTest::addRow("Default marker with 2")
        << R"(<Item Name="Fog"><ItemType Type="CheckBox"><Value Default="">2</Value></ItemType></Item>)" << true;
    QTest::addRow("Default marker with 0")
        << R"(<Item Name="Fog"><ItemType Type="CheckBox"><Value Default="1">0</Value></ItemType></Item>)" << false;
    QTest::addRow("Default marker with text that is not a number")
        << R"(<Item Name="Fog"><ItemType Type="CheckBox"><Value Default="">on</Value></ItemType></Item>)" << false;
}

void tst_checkBoxItem::startState()
{
    QFETCH(QString, xml);
    QFETCH(bool, checked);

    const builtPage page(onePage(xml));
    auto& editor = page.editorAs<checkBoxItem>();
    auto* box = qobject_cast<QCheckBox*>(editor.widget());
    // Ends the test if the cast fails, so that the lines below do not use a null pointer.
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Fog"));
    QCOMPARE(box->isChecked(), checked);
    QCOMPARE(editor.valueText(), checked ? QStringLiteral("1") : QStringLiteral("0"));
    QVERIFY(!editor.isModified());
}

void tst_checkBoxItem::setValueText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("value");

    QTest::addRow("empty") << "" << false << "0";
    QTest::addRow("one") << "1" << true << "1";
    // Unlike the bit field, an accepted text marks the editor modified even when the value stays
    // the same.
    QTest::addRow("zero, the value it already has") << "0" << true << "0";
    // A 2 is refused here, although as a default in the XML it checks the box.
    QTest::addRow("two") << "2" << false << "0";
    QTest::addRow("minus one") << "-1" << false << "0";
    QTest::addRow("yes") << "yes" << false << "0";
    QTest::addRow("hexadecimal one") << "0x1" << false << "0";
}

void tst_checkBoxItem::setValueText()
{
    QFETCH(QString, text);
    QFETCH(bool, applied);
    QFETCH(QString, value);

    const builtPage page(onePage(R"(<Item Name="Fog"><ItemType Type="CheckBox"/></Item>)"));
    auto& editor = page.editorAs<checkBoxItem>();
    editor.setValueText(text);
    QCOMPARE(editor.valueText(), value);
    QCOMPARE(qobject_cast<QCheckBox*>(editor.widget())->isChecked(), value == "1");
    QCOMPARE(editor.isModified(), applied);
    QCOMPARE(page.flag.raised(), applied);
}

void tst_checkBoxItem::restoreDefault_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("modified");

    // Empty text is refused, so this row restores an editor that nothing has changed.
    QTest::addRow("never changed") << "" << false;
    // Setting 1 marks the editor modified; the restore finds the default already in place and
    // clears that mark.
    QTest::addRow("loaded with its default") << "1" << false;
    QTest::addRow("loaded with another value") << "0" << true;
}

void tst_checkBoxItem::restoreDefault()
{
    QFETCH(QString, loaded);
    QFETCH(bool, modified);

    const builtPage page(onePage(R"(<Item><ItemType Type="CheckBox"><Value Default="">1</Value></ItemType></Item>)"));
    auto& editor = page.editorAs<checkBoxItem>();
    editor.setValueText(loaded);
    editor.restoreDefault();
    QCOMPARE(editor.isModified(), modified);
    QCOMPARE(editor.valueText(), QStringLiteral("1"));
    QVERIFY(qobject_cast<QCheckBox*>(editor.widget())->isChecked());
}

void tst_checkBoxItem::clickSetsSaveFlag()
{
    const builtPage page(onePage(R"(<Item Name="Fog"><ItemType Type="CheckBox"/></Item>)"));
    auto& editor = page.editorAs<checkBoxItem>();
    auto* view = editor.widget();
    QSignalSpy panelSaveSpy(&editor, &itemType::panelSave);
    page.page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page()));

    QTest::mouseClick(view, Qt::LeftButton);
    QCOMPARE(editor.valueText(), QStringLiteral("1"));
    QVERIFY(editor.isModified());
    QVERIFY(page.flag.raised());
    // Only the page's save flag follows a click; panelSave is not emitted for it.
    QCOMPARE(panelSaveSpy.count(), 0);

    QTest::mouseClick(view, Qt::LeftButton);
    QCOMPARE(editor.valueText(), QStringLiteral("0"));
}

QTEST_MAIN(tst_checkBoxItem)
#include "tst_checkBoxItem.moc"
