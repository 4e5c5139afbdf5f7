
/*
 * Tests how settingValues takes, rejects, restores and reports values, with each editor kind fed
 * from a small XML description. A text enters under a layer that tells where it came from, and the
 * tests follow the value, the layer and the modified mark together, since these can change
 * independently. Restoring comes in two forms: to the default of the description and to what was
 * loaded. The last test adds settingMarks, which remembers values at one moment and tells later
 * whether they differ.
 */
#include "model/descriptionParser.h"
#include "model/settingMarks.h"
#include "model/settingsCore.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The values of a description holding the one Item written in `item`.
std::unique_ptr<settingsCore> coreOf(const QString& item)
{
    // Wraps the text in a single page, so settings are numbered from 0 in the order written. More
    // than one Item may be passed in a row, as changeSignal does.
    return std::make_unique<settingsCore>(
        parseDescription((QStringLiteral("<D><Tab Name=\"T\">") + item + QStringLiteral("</Tab></D>")).toUtf8()));
}

const QString checkBox = QStringLiteral(R"(<Item Name="Fog" MangledName="fog"><ItemType Type="CheckBox"/></Item>)");
// Default marks entry b, so the start value is index 1; the value of a combo box is the index, not
// the text.
const QString comboBox = QStringLiteral(
    R"(<Item Name="Mode" MangledName="mode"><ItemType Type="ComboBox"><Value>a</Value><Value Default="">b</Value><Value>c</Value></ItemType></Item>)");
const QString emptyComboBox = QStringLiteral(R"(<Item Name="Mode" MangledName="mode"><ItemType Type="ComboBox"/></Item>)");
const QString spinBox = QStringLiteral(
    R"(<Item Name="Lod" MangledName="lod"><ItemType Type="SpinBox" Min="1" Max="8"><Value Default="">4</Value></ItemType></Item>)");
// The range 9 to 3 holds no number, which lets the tests tell the start value, still given, from
// later texts, all refused.
const QString spinMinAboveMax = QStringLiteral(
    R"(<Item Name="Lod" MangledName="lod"><ItemType Type="SpinBox" Min="9" Max="3"><Value Default="">5</Value></ItemType></Item>)");
const QString spinDefaultAbove = QStringLiteral(
    R"(<Item Name="Lod" MangledName="lod"><ItemType Type="SpinBox" Min="0" Max="10"><Value Default="">50</Value></ItemType></Item>)");
const QString fullRangeSpinBox = QStringLiteral(
    R"(<Item Name="Bias" MangledName="bias"><ItemType Type="SpinBox" Min="-2147483648" Max="2147483647"><Value Default="">0</Value></ItemType></Item>)");
// The same numbers as spinBox, but with a RegistryKey, so that a text from the registry layer
// applies to it.
const QString registrySpinBox = QStringLiteral(
    R"(<Item Name="Lod" MangledName="lod" RegistryKey="Lod"><ItemType Type="SpinBox" Min="1" Max="8"><Value Default="">4</Value></ItemType></Item>)");
const QString lineEdit = QStringLiteral(
    R"(<Item Name="Path" MangledName="path"><ItemType Type="LineEdit" Format="Str"><Value>abc</Value></ItemType></Item>)");
// Box indices and bit positions differ here: boxes 0, 1, 2 and 3 stand for positions 0, 4, 3 and
// 3. The shared position 3 is what the rows on equal sums rely on.
const QString elementBits = QStringLiteral(
    R"(<Item Name="Mask" MangledName="mask"><ItemType Type="Bits"><BitItem Position="0"/><BitItem Position="4"/><BitItem Position="3"/><BitItem Position="3"/></ItemType></Item>)");
// Every box set by default: the two boxes of position 3 carry into bit 4.
const QString setBits = QStringLiteral(
    R"(<Item Name="Mask" MangledName="mask"><ItemType Type="Bits" Default="1"><BitItem Position="0"/><BitItem Position="4"/><BitItem Position="3"/><BitItem Position="3"/></ItemType></Item>)");
// Positions count from the left here: with eight boxes, Position 0 is bit 7. Position 9 lies
// outside the eight boxes and sets nothing.
const QString numberedBits = QStringLiteral(
    R"(<Item Name="Mask" MangledName="mask"><ItemType Type="Bits" Number="8"><BitItem Position="0"><Value>1</Value></BitItem><BitItem Position="9"><Value>1</Value></BitItem></ItemType></Item>)");
}  // namespace

// The value rules of every editor kind, without any widget.
class tst_settingValues : public QObject {
    Q_OBJECT

private slots:
    void startValue_data();
    void startValue();
    void setValueText_data();
    void setValueText();
    void restoreDefault_data();
    void restoreDefault();
    void layersAndLoadedTexts();
    void restoreLoaded_data();
    void restoreLoaded();
    void shownName_data();
    void shownName();
    void changeSignal();
    void editedSinceRecorded_data();
    void editedSinceRecorded();
};

void tst_settingValues::startValue_data()
{
    // The value columns hold the form valueText gives: an index for a combo box, 0 or 1 for a
    // check box, and eight hexadecimal digits for a bit field.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("modified");

    QTest::addRow("check box unchecked") << checkBox << "0" << false;
    QTest::addRow("combo box on its marked entry") << comboBox << "1" << false;
    // Without entries nothing can be chosen, which shows as index -1.
    QTest::addRow("combo box without entries") << emptyComboBox << "-1" << false;
    QTest::addRow("spin box at its default") << spinBox << "4" << false;
    // Min 9 is dropped and Max 3 kept, so the default 5 is brought down to 3.
    QTest::addRow("spin box with Min above Max keeps only Max") << spinMinAboveMax << "3" << false;
    QTest::addRow("spin box default above Max is clamped") << spinDefaultAbove << "10" << false;
    QTest::addRow("line edit") << lineEdit << "abc" << false;
    QTest::addRow("bits all clear") << elementBits << "0x00000000" << false;
    // The setting counts as modified from the start, because its start state 0x80 differs from its
    // default, which is 0.
    QTest::addRow("numbered start state sets the leftmost box, bit 7") << numberedBits << "0x00000080" << true;
}

void tst_settingValues::startValue()
{
    QFETCH(QString, item);
    QFETCH(QString, value);
    QFETCH(bool, modified);

    const auto core = coreOf(item);
    QCOMPARE(core->values().valueText(0), value);
    QCOMPARE(core->values().isModified(0), modified);
    // A start state does not change the layer: even the modified numbered field still counts as
    // described.
    QCOMPARE(core->values().layer(0), valueLayer::described);
}

void tst_settingValues::setValueText_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("modified");

    QTest::addRow("check box 1") << checkBox << "1" << true << "1" << true;
    // For a check box an accepted text sets the modified mark even if the value stays the same.
    // Bit fields differ, as a row further down shows.
    QTest::addRow("check box 0, its value, still marks") << checkBox << "0" << true << "0" << true;
    QTest::addRow("check box 2") << checkBox << "2" << false << "0" << false;
    QTest::addRow("check box yes") << checkBox << "yes" << false << "0" << false;
    QTest::addRow("check box empty") << checkBox << "" << false << "0" << false;
    QTest::addRow("combo box last index") << comboBox << "2" << true << "2" << true;
    // Entries are numbered 0 to 2, so 3 is the first index refused, and the marked entry 1 stays
    // chosen.
    QTest::addRow("combo box past the end") << comboBox << "3" << false << "1" << false;
    QTest::addRow("combo box negative") << comboBox << "-1" << false << "1" << false;
    QTest::addRow("combo box without entries") << emptyComboBox << "0" << false << "-1" << false;
    QTest::addRow("spin box in range") << spinBox << "8" << true << "8" << true;
    QTest::addRow("spin box above Max") << spinBox << "9" << false << "4" << false;
    // Even 3, the value it already has, is refused, because the range from 9 to 3 is empty.
    QTest::addRow("spin box with Min above Max takes nothing") << spinMinAboveMax << "3" << false << "3" << false;
    // 5 would be in range, but a spin box reads decimal numbers only, unlike a bit field.
    QTest::addRow("spin box hexadecimal") << spinBox << "0x5" << false << "4" << false;
    QTest::addRow("spin box negative") << fullRangeSpinBox << "-10" << true << "-10" << true;
    // A plus sign is accepted and does not appear in the value afterwards.
    QTest::addRow("spin box zero") << fullRangeSpinBox << "+0" << true << "0" << true;
    QTest::addRow("spin box lowest number") << fullRangeSpinBox << "-2147483648" << true << "-2147483648" << true;
    QTest::addRow("spin box highest number") << fullRangeSpinBox << "2147483647" << true << "2147483647" << true;
    QTest::addRow("line edit any text") << lineEdit << "x y" << true << "x y" << true;
    // Too long a text is cut to 32767 characters, not refused.
    QTest::addRow("line edit longer than a line edit holds")
        << lineEdit << QString(40000, u'a') << true << QString(32767, u'a') << true;
    QTest::addRow("bits hexadecimal") << elementBits << "0x10" << true << "0x00000010" << true;
    // A leading 0 makes the number octal: 020 is 16, the same as 0x10, and sets the box of bit 4.
    QTest::addRow("bits octal") << elementBits << "020" << true << "0x00000010" << true;
    // The positions 0, 3 and 4 give 1 + 8 + 16 = 25, or 0x19. Only one of the two boxes of
    // position 3 is set; with both, the sum would be 33, or 0x21.
    QTest::addRow("bits beyond the boxes are dropped") << elementBits << "0xffffffff" << true << "0x00000019" << true;
    // As 32 bits, -1 has every bit set, so it ends like 0xffffffff in the row above.
    QTest::addRow("bits negative registry text") << elementBits << "-1" << true << "0x00000019" << true;
    // Unlike a check box, a bit field is marked only when its value changes.
    QTest::addRow("bits equal to the value do not mark") << elementBits << "0" << true << "0x00000000" << false;
    QTest::addRow("bits not a number") << elementBits << "abc" << false << "0x00000000" << false;
    QTest::addRow("bits highest unsigned number") << elementBits << "4294967295" << true << "0x00000019" << true;
    QTest::addRow("bits past the unsigned range") << elementBits << "4294967296" << false << "0x00000000" << false;
    // This is bit 31 alone. No box has that position, so the text is accepted but the value stays
    // 0 and unmarked.
    QTest::addRow("bits lowest signed number") << elementBits << "-2147483648" << true << "0x00000000" << false;
    QTest::addRow("bits past the signed range") << elementBits << "-2147483649" << false << "0x00000000" << false;
    QTest::addRow("bits decimal") << elementBits << "25" << true << "0x00000019" << true;
    QTest::addRow("bits minus zero") << elementBits << "-0" << true << "0x00000000" << false;
}

void tst_settingValues::setValueText()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, value);
    QFETCH(bool, modified);

    const auto core = coreOf(item);
    // The return value tells whether the text was taken. For a refused text the two checks below
    // expect the start value and no mark.
    QCOMPARE(core->values().setValueText(0, text, valueLayer::edited), accepted);
    QCOMPARE(core->values().valueText(0), value);
    QCOMPARE(core->values().isModified(0), modified);
}

void tst_settingValues::restoreDefault_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("edited");  // applied first; empty: nothing
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("value");

    // The text 0 marks the check box without changing its value. Restoring then finds nothing to
    // change and has to clear the mark.
    QTest::addRow("check box already at default") << checkBox << "0" << false << "0";
    QTest::addRow("check box changed back") << checkBox << "1" << true << "0";
    QTest::addRow("combo box changed back") << comboBox << "0" << true << "1";
    QTest::addRow("spin box changed back") << spinBox << "2" << true << "4";
    QTest::addRow("spin box default above Max stays at Max") << spinDefaultAbove << "" << false << "10";
    // The default 50 is not reachable, so restoring goes to its clamped form, 10.
    QTest::addRow("spin box default above Max from elsewhere") << spinDefaultAbove << "3" << true << "10";
    QTest::addRow("line edit changed back") << lineEdit << "zz" << true << "abc";
    QTest::addRow("bits changed back") << elementBits << "0x10" << true << "0x00000000";
    // All four boxes are set by default: 1 + 16 + 8 + 8 = 33, or 0x21. Restoring sets the boxes
    // themselves, so this sum comes back even though no text sets both boxes of position 3.
    QTest::addRow("bits set by default at the default") << setBits << "" << false << "0x00000021";
    QTest::addRow("bits set by default changed back") << setBits << "0" << true << "0x00000021";
    // Here the start value is not the default, so restoring changes 0x80 to 0 without any edit
    // before it.
    QTest::addRow("numbered start state goes back to the default") << numberedBits << "" << true << "0x00000000";
    QTest::addRow("combo box without entries") << emptyComboBox << "" << false << "-1";
    QTest::addRow("spin box with Min above Max at its clamped default") << spinMinAboveMax << "3" << false << "3";
    QTest::addRow("line edit at its default") << lineEdit << "abc" << false << "abc";
}

void tst_settingValues::restoreDefault()
{
    QFETCH(QString, item);
    QFETCH(QString, edited);
    QFETCH(bool, changed);
    QFETCH(QString, value);

    const auto core = coreOf(item);
    settingValues& values = core->values();
    // Called for an empty text as well. The rows that use one are spin box, combo box and bit
    // fields, where it is refused and changes nothing; none is a line edit.
    values.setValueText(0, edited, valueLayer::edited);
    QCOMPARE(values.defaultValueText(0), value);
    // Checked before restoring, while the value may still differ. The default text must not depend
    // on the current value.
    QCOMPARE(values.differsFromDefault(0), values.valueText(0) != value);
    // The pass over every setting tells the same.
    QCOMPARE(values.settingsDifferingFromDefault(), std::vector<char>{char(values.valueText(0) != value)});
    QCOMPARE(values.restoreDefault(0), changed);
    QCOMPARE(values.valueText(0), value);
    // Modified exactly when the value changed: the save then writes the default explicitly.
    QCOMPARE(values.isModified(0), changed);
    // Restoring the default takes the layer back to described, even after an edit.
    QCOMPARE(values.layer(0), valueLayer::described);
    QVERIFY(!values.differsFromDefault(0));
}

void tst_settingValues::layersAndLoadedTexts()
{
    const auto core = coreOf(spinBox);
    settingValues& values = core->values();
    // Null tells that no file text was read, as opposed to an empty one.
    QVERIFY(values.storedText(0).isNull());
    QVERIFY(values.setValueText(0, QStringLiteral("6"), valueLayer::previousFile));
    QCOMPARE(values.layer(0), valueLayer::previousFile);
    // A rejected registry text keeps the earlier layer but is remembered as read.
    QVERIFY(!values.setValueText(0, QStringLiteral("99"), valueLayer::registry));
    QCOMPARE(values.layer(0), valueLayer::previousFile);
    // The text from the file and the one from the registry are kept apart, so the refused 99 does
    // not replace the 6.
    QCOMPARE(values.storedText(0), QStringLiteral("6"));
    QCOMPARE(values.registryText(0), QStringLiteral("99"));
    // setNumber takes no layer and counts as an edit by the user.
    values.setNumber(0, 7);
    QCOMPARE(values.layer(0), valueLayer::edited);
    QCOMPARE(values.valueText(0), QStringLiteral("7"));
}

void tst_settingValues::restoreLoaded_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<QString>("registryText");

    // A null text means that the source holds nothing for this setting, and the test then skips
    // that step.
    QTest::addRow("file setting from the file") << spinBox << "6" << QString();
    // 99 is outside 1 to 8, so what counts as loaded here is the default 4.
    QTest::addRow("file setting, file text dropped") << spinBox << "99" << QString();
    QTest::addRow("registry setting from the registry") << registrySpinBox << QString() << "6";
    QTest::addRow("registry setting, registry over the file") << registrySpinBox << "5" << "6";
    // The registry text is refused, so the 5 from the file must come back, with its own layer.
    QTest::addRow("registry setting from the file, registry text dropped") << registrySpinBox << "5" << "99";
}

// Putting back the loaded value leaves the setting exactly as loading did: value, layer, modified.
void tst_settingValues::restoreLoaded()
{
    QFETCH(QString, item);
    QFETCH(QString, fileText);
    QFETCH(QString, registryText);

    const auto core = coreOf(item);
    settingValues& values = core->values();
    // The file goes first and the registry second, because a later accepted text replaces an
    // earlier one.
    if (!fileText.isNull())
        values.setValueText(0, fileText, valueLayer::previousFile);
    if (!registryText.isNull())
        values.setValueText(0, registryText, valueLayer::registry);
    const QString loadedText = values.valueText(0);
    const valueLayer loadedLayer = values.layer(0);
    const bool loadedModified = values.isModified(0);

    // 8 is within the range and differs from each loaded value, 4, 5 or 6, so restoring has
    // something to undo.
    values.setNumber(0, 8);
    QVERIFY(values.restoreLoaded(0));
    QCOMPARE(values.valueText(0), loadedText);
    QCOMPARE(values.layer(0), loadedLayer);
    QCOMPARE(values.isModified(0), loadedModified);
    // A second call finds the loaded value in place and reports no change.
    QVERIFY(!values.restoreLoaded(0));
}

void tst_settingValues::shownName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::addRow("mnemonic") << "&Fog" << "Fog";
    // Of the three ampersands the first two stand for one shown character, and the third, a lone
    // one, is dropped.
    QTest::addRow("doubled ampersand stays one") << "Fog &&& Haze" << "Fog & Haze";
    QTest::addRow("lone ampersand at the end dropped") << "Fog&" << "Fog";
    QTest::addRow("no name: the mangled name") << "" << "fog";
}

// A name as messages, the command line and its page names show it.
void tst_settingValues::shownName()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    // The name is escaped because a bare ampersand in an attribute is not valid XML; the parser
    // turns it back.
    const auto core = coreOf(QStringLiteral(R"(<Item Name="%1" MangledName="fog"><ItemType Type="CheckBox"/></Item>)")
                                 .arg(name.toHtmlEscaped()));
    QCOMPARE(core->description().settings.front().shownName(), shown);
    // withoutMnemonic knows only the text it is given, so the fallback to the mangled name belongs
    // to shownName alone.
    QCOMPARE(withoutMnemonic(name), name.isEmpty() ? QString() : shown);
}

void tst_settingValues::changeSignal()
{
    // The check box is setting 0 and the line edit setting 1.
    const auto core = coreOf(checkBox + lineEdit);
    settingValues& values = core->values();
    QSignalSpy spy(&values, &settingValues::valueChanged);
    values.setValueText(1, QStringLiteral("new"), valueLayer::edited);
    values.setValueText(0, QStringLiteral("7"), valueLayer::edited);  // dropped: no signal
    values.restoreDefault(0);                                         // already at default: no signal
    // Of all settings only the line edit has left its default, so this gives the second and last
    // signal, again for setting 1.
    values.restoreDefaults(core->allSettings());
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
}

// The two functions below may follow main, since the test is run from the slots declared in the
// class.
QTEST_GUILESS_MAIN(tst_settingValues)
#include "tst_settingValues.moc"

void tst_settingValues::editedSinceRecorded_data()
{
    QTest::addColumn<QString>("item");
    // Loaded before the marks are made; a null text leaves the start value.
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("edit");
    // These are box indices, not bit positions: 1 is the box of position 4, 2 and 3 are those of
    // position 3.
    QTest::addColumn<QList<int>>("boxesFlipped");
    QTest::addColumn<bool>("edited");

    QTest::addRow("check box cleared") << checkBox << "1" << "0" << QList<int>() << true;
    // The same text sets the modified mark again, but edited compares values, so nothing counts as
    // edited.
    QTest::addRow("check box set again") << checkBox << "1" << "1" << QList<int>() << false;
    QTest::addRow("combo box other entry") << comboBox << "2" << "0" << QList<int>() << true;
    // No index exists to choose, so the text 1 is refused and the value stays -1.
    QTest::addRow("combo box without entries") << emptyComboBox << QString() << "1" << QList<int>() << false;
    QTest::addRow("spin box other number") << spinBox << "5" << "6" << QList<int>() << true;
    QTest::addRow("line edit other text") << lineEdit << "x" << "y" << QList<int>() << true;
    QTest::addRow("line edit same text") << lineEdit << "x" << "x" << QList<int>() << false;
    QTest::addRow("bits other value") << elementBits << "0x1" << "0x11" << QList<int>() << true;
    // Two boxes of position 3 add up to bit 4: other boxes, the same value.
    QTest::addRow("bits: other boxes giving the same value") << elementBits << "0x10" << QString() << QList<int>{1, 2, 3}
                                                             << false;
    // 0x10 sets box 1. Flipping 1 and 2 clears it and sets one box of position 3, which gives 8
    // instead of 16.
    QTest::addRow("bits: one box of a shared position") << elementBits << "0x10" << QString() << QList<int>{1, 2}
                                                        << true;
}

void tst_settingValues::editedSinceRecorded()
{
    QFETCH(QString, item);
    QFETCH(QString, recorded);
    QFETCH(QString, edit);
    QFETCH(QList<int>, boxesFlipped);
    QFETCH(bool, edited);

    const auto core = coreOf(item);
    settingValues& values = core->values();
    if (!recorded.isNull())
        values.setValueText(0, recorded, valueLayer::previousFile);
    // The marks take the present values as their reference, so the recorded text has to be set
    // before this line.
    settingMarks marks(values);
    QVERIFY(!marks.isEdited(0));
    if (!edit.isNull())
        values.setValueText(0, edit, valueLayer::edited);
    // Each box is switched to the opposite of its present state. The boxes go one by one, so only
    // the sum after the last one counts.
    for (int box : boxesFlipped)
        values.setBitState(0, box, !values.bitState(0, box));
    QCOMPARE(marks.isEdited(0), edited);
    // Makes the present value the new reference for setting 0, after which an edited setting no
    // longer counts as edited.
    marks.recordLoaded(QList<int>{0});
    QVERIFY(!marks.isEdited(0));
}
