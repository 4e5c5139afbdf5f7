/*
 * Each test builds a page from the XML text of an item, takes its editor as a comboBoxItem and
 * drives it through setValueText, restoreDefault, a key press or showing the page. The value text
 * is the index of the shown entry, and it is checked together with the modified state and the
 * page's save flag. A slot ending in _data fills the rows that the slot of the same name fetches,
 * one run per row.
 */
#include "builtPage.h"
#include "editors/comboBoxItem.h"

#include <QComboBox>
#include <QTest>

namespace {
// Two entries carry Default on purpose: the last one counts, so tests on this text start from
// index 2, not 1.
const QString threeEntries = QStringLiteral(
    R"(<Item Name="Filter"><ItemType Type="ComboBox"><Value>Off</Value><Value Default="">Low</Value>)"
    R"(<Value Default="">High</Value></ItemType></Item>)");
const QString noEntries = QStringLiteral(R"(<Item Name="Filter"><ItemType Type="ComboBox"/></Item>)");
}  // namespace

class tst_comboBoxItem : public QObject {
    Q_OBJECT

private slots:
    void entriesAndDefault_data();
    void entriesAndDefault();
    void setValueText_data();
    void setValueText();
    void restoreDefault_data();
    void restoreDefault();
    void keyPressSetsSaveFlag();
    void shownAsWideAsItsChoices_data();
    void shownAsWideAsItsChoices();
};

void tst_comboBoxItem::entriesAndDefault_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("value");

    QTest::addRow("last marked entry wins") << threeEntries << QStringList{"Off", "Low", "High"} << "2";
    QTest::addRow("first entry when none is marked")
        << R"(<Item><ItemType Type="ComboBox"><Value>Off</Value><Value>On</Value></ItemType></Item>)"
        << QStringList{"Off", "On"} << "0";
    // Only Value elements are numbered. B is the fourth child but the second Value, so its index
    // is 1.
    QTest::addRow("Value elements after other children count")
        << R"(<Item><ItemType Type="ComboBox"><ToolTip>t</ToolTip><Value>A</Value><Depend/>)"
           R"(<Value Default="">B</Value></ItemType></Item>)"
        << QStringList{"A", "B"} << "1";
    QTest::addRow("no entries") << noEntries << QStringList{} << "-1";
}

void tst_comboBoxItem::entriesAndDefault()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, entries);
    QFETCH(QString, value);

    const builtPage page(onePage(xml));
    auto& editor = page.editorAs<comboBoxItem>();
    auto* combo = qobject_cast<QComboBox*>(editor.widget());
    QVERIFY(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown.append(combo->itemText(i));
    QCOMPARE(shown, entries);
    QCOMPARE(editor.valueText(), value);
    // With no entries QComboBox reports -1 as its current index, the same as the expected value
    // text.
    QCOMPARE(QString::number(combo->currentIndex()), value);
    QVERIFY(!editor.isModified());
}

void tst_comboBoxItem::setValueText_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("value");

    QTest::addRow("empty") << threeEntries << "" << false << "2";
    QTest::addRow("not a number") << threeEntries << "High" << false << "2";
    QTest::addRow("negative") << threeEntries << "-1" << false << "2";
    // Three entries have the indexes 0 to 2, so 3 is the first one out of range; it must leave
    // entry 2 shown.
    QTest::addRow("index equal to the number of entries") << threeEntries << "3" << false << "2";
    QTest::addRow("first entry") << threeEntries << "0" << true << "0";
    // QComboBox sends no index change when the index stays the same, yet this text must still
    // count as applied: the editor is modified and the save flag raised.
    QTest::addRow("the entry already shown") << threeEntries << "2" << true << "2";
    QTest::addRow("no entries, index 0") << noEntries << "0" << false << "-1";
}

void tst_comboBoxItem::setValueText()
{
    QFETCH(QString, xml);
    QFETCH(QString, text);
    QFETCH(bool, applied);
    QFETCH(QString, value);

    const builtPage page(onePage(xml));
    auto& editor = page.editorAs<comboBoxItem>();
    editor.setValueText(text);
    QCOMPARE(editor.valueText(), value);
    QCOMPARE(editor.isModified(), applied);
    QCOMPARE(page.flag.raised(), applied);
}

void tst_comboBoxItem::restoreDefault_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("modified");

    QTest::addRow("never changed") << "" << false;
    // Loading "2" marks the editor modified, as setValueText shows. Restoring finds the default
    // already there and must clear that mark, whereas a loaded "1" becomes 2 and stays modified.
    QTest::addRow("loaded with its default") << "2" << false;
    QTest::addRow("loaded with another entry") << "1" << true;
}

void tst_comboBoxItem::restoreDefault()
{
    QFETCH(QString, loaded);
    QFETCH(bool, modified);

    const builtPage page(onePage(threeEntries));
    auto& editor = page.editorAs<comboBoxItem>();
    editor.setValueText(loaded);
    editor.restoreDefault();
    QCOMPARE(editor.isModified(), modified);
    QCOMPARE(editor.valueText(), QStringLiteral("2"));
}

void tst_comboBoxItem::keyPressSetsSaveFlag()
{
    const builtPage page(onePage(threeEntries));
    auto& editor = page.editorAs<comboBoxItem>();
    auto* view = editor.widget();
    page.page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page()));

    // Up moves from the default, index 2, to index 1, as a user would without opening the list.
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(editor.valueText(), QStringLiteral("1"));
    QVERIFY(editor.isModified());
    QVERIFY(page.flag.raised());
}

QTEST_MAIN(tst_comboBoxItem)
void tst_comboBoxItem::shownAsWideAsItsChoices_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("choices");

    QTest::addRow("three choices") << threeEntries << QStringList{"Off", "Low", "High"};
    // The first entry is shown while the second is the long one, so a box measured by its current
    // entry alone would come out too narrow.
    QTest::addRow("a long choice after short ones")
        << R"(<Item Name="Filter"><ItemType Type="ComboBox"><Value>Off</Value>)"
           R"(<Value>Anisotropic, sixteen samples per pixel</Value></ItemType></Item>)"
        << QStringList{"Off", "Anisotropic, sixteen samples per pixel"};
    QTest::addRow("no entries") << noEntries << QStringList{};
}

// Measured when its page is built and not again when shown: it must then take the size a Qt combo
// box with the same choices takes once shown.
void tst_comboBoxItem::shownAsWideAsItsChoices()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, choices);

    const builtPage page(onePage(xml));
    auto* combo = qobject_cast<QComboBox*>(page.editorAs<comboBoxItem>().widget());
    QVERIFY(combo);
    page.page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page()));
    // The plain box is shown before it is compared because a QComboBox by default settles its size
    // hint at its first show.
    QComboBox plain;
    plain.addItems(choices);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QCOMPARE(combo->sizeHint(), plain.sizeHint());
    // The page's layout may stretch the box beyond its hint, so only a smaller width fails.
    QVERIFY(combo->width() >= plain.sizeHint().width());
}

#include "tst_comboBoxItem.moc"
