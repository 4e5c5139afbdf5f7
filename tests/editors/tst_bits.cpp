/*
 * Builds pages from small XML descriptions and checks the bit field editor on them: which check
 * boxes appear, how the checked ones make up a 32-bit value shown in hexadecimal, and how text
 * sets the boxes again. The helpers read the boxes back from the editor's group box, so that a
 * test can compare the value with what the user sees. Functions ending in _data give the rows for
 * the test of the same name, and each test function builds its own page, so no editor state passes
 * from one row to the next. Beside the value the tests follow the editor's modified state and the
 * page's save flag.
 */
#include "builtPage.h"
#include "editors/bits.h"
#include "model/nestingLimit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QString fourBits = QStringLiteral(R"(<Item Name="F"><ItemType Type="Bits" Number="4"/></Item>)");
const QString eightBits = QStringLiteral(R"(<Item Name="F"><ItemType Type="Bits" Number="8"/></Item>)");
const QString highAndLow = QStringLiteral(
    R"(<Item Name="F"><ItemType Type="Bits"><BitItem Position="31"/><BitItem Position="0"/></ItemType></Item>)");

// The search goes down through nested groups, so boxes inside them are found too.
QList<QCheckBox*> boxesOf(const bits& editor) { return editor.groupBox()->findChildren<QCheckBox*>(); }

// The check states in creation order, "1" for checked; in numbered mode the value in binary.
QString checkedPattern(const bits& editor)
{
    QString pattern;
    // Numbered boxes are created from the highest bit down, which is why the string reads as
    // binary: with eight boxes, 0x80 gives 10000000.
    for (const QCheckBox* box : boxesOf(editor))
        pattern += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return pattern;
}

// The first box with that text, or null when there is none. Callers that use the result at once
// need the label to be in their XML.
QCheckBox* boxLabelled(const bits& editor, const QString& label)
{
    for (QCheckBox* box : boxesOf(editor))
        if (box->text() == label)
            return box;
    return nullptr;
}
}  // namespace

class tst_bits : public QObject {
    Q_OBJECT

private slots:
    void numberedBoxes_data();
    void numberedBoxes();
    void numberedStartStates();
    void elementMode();
    void layoutInsideGroupIgnored();
    void samePosition();
    void nestingBeyondTheLimit_data();
    void nestingBeyondTheLimit();
    void setValueText_data();
    void setValueText();
    void restoreDefault_data();
    void restoreDefault();
    void clickSetsSaveFlag();
};

void tst_bits::numberedBoxes_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("toolTips");
    QTest::addColumn<QString>("value");

    QStringList thirtyTwo;
    for (int bit = 31; bit >= 0; --bit)
        thirtyTwo.append(QStringLiteral("b") + QString::number(bit));
    QTest::addRow("Number 40 is cut to 32")
        << R"(<Item><ItemType Type="Bits" Number="40" Prefix="b"/></Item>)" << thirtyTwo << "0x00000000";
    QTest::addRow("Number 0 gives an empty field")
        << R"(<Item><ItemType Type="Bits" Number="0" Prefix="b"/></Item>)" << QStringList{} << "0x00000000";
    QTest::addRow("negative Number") << R"(<Item><ItemType Type="Bits" Number="-3"/></Item>)" << QStringList{}
                                     << "0x00000000";
    QTest::addRow("Number that is not a number")
        << R"(<Item><ItemType Type="Bits" Number="many"/></Item>)" << QStringList{} << "0x00000000";
    // Three checked boxes give 4 + 2 + 1 = 7; without a Prefix the tool tip is the bare bit
    // number.
    QTest::addRow("Default checks every box, no Prefix")
        << R"(<Item><ItemType Type="Bits" Number="3" Default="1"/></Item>)" << QStringList{"2", "1", "0"}
        << "0x00000007";
}

void tst_bits::numberedBoxes()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, toolTips);
    QFETCH(QString, value);

    const builtPage page(onePage(xml));
    auto& editor = page.editorAs<bits>();
    // A bit field has no single widget; its boxes are reached through groupBox().
    QVERIFY(!editor.widget());
    QStringList shownToolTips;
    for (const QCheckBox* box : boxesOf(editor)) {
        shownToolTips.append(box->toolTip());
        QVERIFY(box->text().isEmpty());
    }
    QCOMPARE(shownToolTips, toolTips);
    QCOMPARE(editor.valueText(), value);
    QVERIFY(!editor.isModified());
}

void tst_bits::numberedStartStates()
{
    const builtPage page(onePage(testDataText("bits-numbered-start-state.xml")));
    auto& editor = page.editorAs<bits>();
    QCOMPARE(checkedPattern(editor), QStringLiteral("10000000"));
    QCOMPARE(editor.valueText(), QStringLiteral("0x00000080"));
    // The value 0x80 differs from the default 0, so the editor is modified from the start.
    QVERIFY(editor.isModified());
    // Values that loading gives are no change of the user's.
    QVERIFY(!page.flag.raised());

    // Going back to 0 is itself a change from the loaded 0x80, so the modified state stays set.
    editor.restoreDefault();
    QCOMPARE(editor.valueText(), QStringLiteral("0x00000000"));
    QVERIFY(editor.isModified());
}

void tst_bits::elementMode()
{
    const builtPage page(onePage(testDataText("bits-element-mode.xml")));
    auto& editor = page.editorAs<bits>();
    auto* view = editor.groupBox();
    QCOMPARE(view->title(), QStringLiteral("Features"));
    QVERIFY(view->toolTip().isEmpty());

    QStringList labels;
    for (const QCheckBox* box : boxesOf(editor))
        labels.append(box->text());
    QCOMPARE(labels, (QStringList{"Base", "Fog", "Locked", "Mip", "Aniso", "Stencil", "Deep"}));
    // The tool tip is the field's title and the mask of the box: bit 0 gives 0x00000001, bit 4
    // gives 0x00000010.
    QCOMPARE(boxLabelled(editor, "Base")->toolTip(), QStringLiteral("Features 0x00000001"));
    QCOMPARE(boxLabelled(editor, "Fog")->toolTip(), QStringLiteral("Features 0x00000010"));

    // Only the BitItem's own Enabled="N" disables a box.
    QVERIFY(!boxLabelled(editor, "Locked")->isEnabled());
    QVERIFY(boxLabelled(editor, "Fog")->isEnabled());
    QVERIFY(view->isEnabled());

    auto* texture = view->findChild<QGroupBox*>();
    QVERIFY(texture);
    QCOMPARE(texture->title(), QStringLiteral("Texture"));
    QVERIFY(qobject_cast<QVBoxLayout*>(texture->layout()));
    auto* filter = texture->findChild<QGroupBox*>();
    QVERIFY(filter && filter->title() == QStringLiteral("Filter"));
    QVERIFY(qobject_cast<QHBoxLayout*>(filter->layout()));
    // Index 4 is the fifth entry of the view; it has to be a nested layout, since a widget entry
    // gives null from layout().
    QVERIFY(qobject_cast<QVBoxLayout*>(view->layout()->itemAt(4)->layout()));

    // Bits without a box are dropped: seven boxes on bits 0 to 6 leave 0x7f. The disabled Locked
    // is among them, so text can set a box that a click cannot.
    editor.setValueText("0xffffffff");
    QCOMPARE(editor.valueText(), QStringLiteral("0x0000007f"));
}

void tst_bits::layoutInsideGroupIgnored()
{
    const builtPage page(onePage(testDataText("bits-layout-inside-group.xml")));
    auto& editor = page.editorAs<bits>();
    QCOMPARE(boxesOf(editor).size(), 1);
    QVERIFY(boxLabelled(editor, "Kept"));
    editor.setValueText("0xffffffff");
    QCOMPARE(editor.valueText(), QStringLiteral("0x00000001"));
}

void tst_bits::samePosition()
{
    const builtPage page(onePage(testDataText("bits-same-position.xml")));
    auto& editor = page.editorAs<bits>();
    boxLabelled(editor, "first")->setChecked(true);
    boxLabelled(editor, "second")->setChecked(true);
    // Both boxes stand for 0x8 and the value is their sum, 8 + 8 = 16, not a bitwise or.
    QCOMPARE(editor.valueText(), QStringLiteral("0x00000010"));

    editor.setValueText("0");
    QCOMPARE(checkedPattern(editor), QStringLiteral("01"));
    QCOMPARE(editor.valueText(), QStringLiteral("0x00000008"));
}

void tst_bits::nestingBeyondTheLimit_data()
{
    QTest::addColumn<QString>("container");

    QTest::addRow("Groups") << "Group";
    QTest::addRow("Layouts") << "Layout";
}

void tst_bits::nestingBeyondTheLimit()
{
    QFETCH(QString, container);

    // A box beside each container, 5000 containers deep: only the levels within the limit are built.
    const int levels = 5000;
    QString xml = QStringLiteral(R"(<Item Name="Deep"><ItemType Type="Bits">)");
    // The remainder keeps Position within 0 to 31. One box comes before each opening tag, so the
    // box of level n lies inside n containers.
    for (int level = 0; level < levels; ++level)
        xml += QStringLiteral(R"(<BitItem Position="%1"/><%2>)").arg(level % 32).arg(container);
    for (int level = 0; level < levels; ++level)
        xml += QStringLiteral("</%1>").arg(container);
    xml += QStringLiteral("</ItemType></Item>");

    const builtPage page(onePage(xml));
    auto& editor = page.editorAs<bits>();
    auto* view = editor.groupBox();
    // Boxes inside 0 to maxNestingDepth containers remain, which makes one more than the limit.
    QCOMPARE(boxesOf(editor).size(), maxNestingDepth + 1);
    // Laying out goes down through the nested levels, so this also shows that the depth kept can
    // be sized.
    view->adjustSize();
    QVERIFY(view->sizeHint().isValid());
}

void tst_bits::setValueText_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<bool>("modified");

    QTest::addRow("hexadecimal 0x10") << eightBits << "0x10" << "0x00000010" << "00010000" << true;
    QTest::addRow("decimal 16") << eightBits << "16" << "0x00000010" << "00010000" << true;
    // A leading zero means octal: 020 is 2 * 8 = 16.
    QTest::addRow("octal 020") << eightBits << "020" << "0x00000010" << "00010000" << true;
    QTest::addRow("empty") << eightBits << "" << "0x00000000" << "00000000" << false;
    QTest::addRow("abc") << eightBits << "abc" << "0x00000000" << "00000000" << false;
    // Refused as a whole; keeping the low 32 bits would have given 0x1 and checked a box.
    QTest::addRow("above 32 bits") << eightBits << "0x100000001" << "0x00000000" << "00000000" << false;
    // Setting the value already shown leaves the modified state and the save flag unset.
    QTest::addRow("the value already shown") << eightBits << "0x00000000" << "0x00000000" << "00000000" << false;
    QTest::addRow("0xffffffff on bits 0 to 3") << fourBits << "0xffffffff" << "0x0000000f" << "1111" << true;
    // As a 32-bit two's complement number -2147483647 is 0x80000001, so both boxes are checked.
    QTest::addRow("negative decimal of bits 31 and 0")
        << highAndLow << "-2147483647" << "0x80000001" << "11" << true;
    QTest::addRow("minus one on bits 0 to 3") << fourBits << "-1" << "0x0000000f" << "1111" << true;
}

void tst_bits::setValueText()
{
    QFETCH(QString, xml);
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(QString, boxes);
    QFETCH(bool, modified);

    const builtPage page(onePage(xml));
    auto& editor = page.editorAs<bits>();
    editor.setValueText(text);
    QCOMPARE(editor.valueText(), value);
    QCOMPARE(checkedPattern(editor), boxes);
    QCOMPARE(editor.isModified(), modified);
    // One column serves both states, since text that changes the value sets both and refused text
    // sets neither.
    QCOMPARE(page.flag.raised(), modified);
}

void tst_bits::restoreDefault_data()
{
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<bool>("modified");

    QTest::addRow("never changed") << QStringList{} << false;
    QTest::addRow("loaded with its default") << QStringList{"0xf"} << false;
    // Only the value at the time of the restore counts: 0xf is the default again, so the earlier
    // 0x3 leaves no trace.
    QTest::addRow("changed and changed back") << QStringList{"0x3", "0xf"} << false;
    QTest::addRow("loaded with another value") << QStringList{"0x3"} << true;
}

void tst_bits::restoreDefault()
{
    QFETCH(QStringList, loaded);
    QFETCH(bool, modified);

    const builtPage page(onePage(R"(<Item><ItemType Type="Bits" Number="4" Default="1"/></Item>)"));
    auto& editor = page.editorAs<bits>();
    for (const QString& text : loaded)
        editor.setValueText(text);
    editor.restoreDefault();
    QCOMPARE(editor.isModified(), modified);
    QCOMPARE(editor.valueText(), QStringLiteral("0x0000000f"));
    QCOMPARE(checkedPattern(editor), QStringLiteral("1111"));
}

void tst_bits::clickSetsSaveFlag()
{
    const builtPage page(onePage(testDataText("bits-element-mode.xml")));
    auto& editor = page.editorAs<bits>();
    page.page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page()));

    QCheckBox* fog = boxLabelled(editor, "Fog");
    QTest::mouseClick(fog, Qt::LeftButton, {}, fog->rect().center());
    QCOMPARE(editor.valueText(), QStringLiteral("0x00000010"));
    QVERIFY(editor.isModified());
    QVERIFY(page.flag.raised());

    QCheckBox* locked = boxLabelled(editor, "Locked");
    QTest::mouseClick(locked, Qt::LeftButton, {}, locked->rect().center());
    // A disabled box ignores the click, so only the bit of Fog is set.
    QCOMPARE(editor.valueText(), QStringLiteral("0x00000010"));
}

QTEST_MAIN(tst_bits)
#include "tst_bits.moc"
