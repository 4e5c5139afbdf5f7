/*
 * Loads complete descriptions through builtPage and checks the page that results: which items it
 * keeps, in which order, and how they are laid out. The descriptions come from test data files or
 * are put together as text and wrapped by onePage. No state is shared between tests, as each makes
 * its own builtPage. Most load the description in the constructor; the test that needs a previous
 * configuration file starts with an empty builtPage, writes the file and only then calls load.
 */
#include "builtPage.h"
#include "model/nestingLimit.h"
#include "model/settingsCore.h"
#include "pages/configItem.h"
#include "pages/tab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Follows the order of items(), so a comparison also catches an item that is missing, doubled or
// out of place.
QStringList itemNames(const tab& page)
{
    QStringList names;
    for (configItem* item : page.items())
        names.append(item->displayName());
    return names;
}

// Looks at the widgets instead of the items, at any depth below the page, so a check box left
// behind by a dropped item would be noticed.
QStringList checkBoxTexts(const QWidget& page)
{
    QStringList texts;
    for (const QCheckBox* box : page.findChildren<QCheckBox*>())
        texts.append(box->text());
    return texts;
}

// A description whose page holds `depth` nested containers, the outer `layoutLevels` of them Layouts
// and the rest Groups, each holding one check box before the next container.
QString nestedPage(int depth, int layoutLevels)
{
    QString content;
    QStringList closing;
    // Runs one step past depth, so there are depth + 1 check boxes and the last container is
    // empty.
    for (int level = 0; level <= depth; ++level) {
        const QString container = level < layoutLevels ? QStringLiteral("Layout") : QStringLiteral("Group");
        // The first arg fills %1 with the level, and the second fills the lowest marker left, %2,
        // with the container.
        content += QStringLiteral(R"(<Item Name="%1"><ItemType Type="CheckBox"/></Item><%2>)").arg(level).arg(container);
        // Prepending makes the innermost container close first. For depth 1 with one Layout, the
        // closing tags end up as those of Group and then Layout, which matches the order of
        // opening.
        closing.prepend(QStringLiteral("</%1>").arg(container));
    }
    return onePage(content + closing.join(QString()));
}
}  // namespace

class tst_tab : public QObject {
    Q_OBJECT

private slots:
    void itemsInDocumentOrder();
    void layoutInsideGroupLeftOut();
    void orientation_data();
    void orientation();
    void rowsAndStretch();
    void nestingBeyondTheLimit_data();
    void nestingBeyondTheLimit();
};

// The fixture's items are lettered in document order, so any other traversal of the nested
// containers would change the sequence.
void tst_tab::itemsInDocumentOrder()
{
    const builtPage built(testDataText("items-depth-first.xml"));
    const tab& page = built.page();

    const QStringList expected{"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    QCOMPARE(itemNames(page), expected);
    QCOMPARE(checkBoxTexts(page), expected);
    QCOMPARE(page.name(), QStringLiteral("Order"));
    QVERIFY(built.machine.messages.isEmpty());
}

void tst_tab::layoutInsideGroupLeftOut()
{
    builtPage built;
    // Must come before load, which is when stored elements are matched to the settings of the
    // page.
    built.machine.writeConfig(QByteArrayLiteral(
        "<OpenGL><Private><kept>1</kept><dropped>1</dropped><droppedToo>1</droppedToo></Private></OpenGL>"));
    built.load(testDataText("layout-inside-group.xml"));
    tab& page = built.page();

    QCOMPARE(itemNames(page), QStringList{"Kept"});
    QCOMPARE(checkBoxTexts(page), QStringList{"Kept"});
    QCOMPARE(page.findChildren<QGroupBox*>().size(), 1);
    // Never read, so the writer carries the stored elements over untouched.
    QStringList carried;
    // Only "kept" was taken by an item. The other two belong to items that were left out, and they
    // appear in the order of the file.
    for (const auto& [name, text] : built.core().unconsumedElements())
        carried.append(name);
    QCOMPARE(carried, (QStringList{"dropped", "droppedToo"}));

    page.restoreDefaults();
    // 0 is the default; the file held 1 for this item.
    QCOMPARE(page.items().first()->valueText(), QStringLiteral("0"));
}

// The value is compared with case: "vert" counts as no orientation, and both containers are then
// horizontal.
void tst_tab::orientation_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<bool>("vertical");

    QTest::addRow("Group without Orientation") << "Group" << "" << false;
    QTest::addRow("Group Vert") << "Group" << R"(Orientation="Vert")" << true;
    QTest::addRow("Group vert in lower case") << "Group" << R"(Orientation="vert")" << false;
    QTest::addRow("Layout without Orientation") << "Layout" << "" << false;
    QTest::addRow("Layout Horiz") << "Layout" << R"(Orientation="Horiz")" << false;
    QTest::addRow("Layout Vert") << "Layout" << R"(Orientation="Vert")" << true;
}

void tst_tab::orientation()
{
    QFETCH(QString, container);
    QFETCH(QString, orientation);
    QFETCH(bool, vertical);

    // %1 stands in both the opening and the closing tag, and arg fills the two alike. An empty
    // orientation leaves just a blank in the tag.
    const QString content = QStringLiteral(R"(<%1 Name="Box" %2><Item Name="a"><ItemType Type="CheckBox"/></Item>)"
                                           R"(<Item Name="b"><ItemType Type="CheckBox"/></Item></%1>)")
                                .arg(container, orientation);
    const builtPage built(onePage(content));
    const tab& page = built.page();

    QLayoutItem* first = page.layout()->itemAt(0);
    // The group box is a widget holding the layout, whereas a Layout element becomes a layout
    // nested directly in that of the page.
    QLayout* inner = container == "Group" ? first->widget()->layout() : first->layout();
    QVERIFY(inner);
    // Checks both classes, since a layout of some third kind would fail the second comparison even
    // where the first one passes.
    QCOMPARE(qobject_cast<QVBoxLayout*>(inner) != nullptr, vertical);
    QCOMPARE(qobject_cast<QHBoxLayout*>(inner) != nullptr, !vertical);
    QCOMPARE(inner->count(), 2);
    if (container == "Group")
        QCOMPARE(qobject_cast<QGroupBox*>(first->widget())->title(), QStringLiteral("Box"));
}

void tst_tab::rowsAndStretch()
{
    const builtPage built(testDataText("page-rows.xml"));
    const tab& page = built.page();

    // The Slider entry is reported and then skipped, so it takes up no row in the layout checked
    // below.
    QCOMPARE(built.machine.messages, QStringList{"Unknown type Slider in Unknown"});
    QCOMPARE(itemNames(page), (QStringList{"Filtering", "Log file", "Frames ahead", "Vertical sync", "Sources"}));
    QCOMPARE(page.name(), QStringLiteral("Rows"));
    QCOMPARE(page.sourceName(), QStringLiteral("RowsPage"));

    auto* pageLayout = qobject_cast<QVBoxLayout*>(page.layout());
    QVERIFY(pageLayout);
    // One entry for each of the five items and one for the closing stretch.
    QCOMPARE(pageLayout->count(), 6);
    // Covers the items that have a label. In each row the editor follows a gap of 20 and is the
    // part that gets the stretch, but it stays at the left of its cell.
    for (int i = 0; i < 3; ++i) {
        auto* row = qobject_cast<QHBoxLayout*>(pageLayout->itemAt(i)->layout());
        QVERIFY(row);
        QCOMPARE(row->count(), 3);
        QCOMPARE(qobject_cast<QLabel*>(row->itemAt(0)->widget())->text(), page.items().at(i)->displayName());
        QCOMPARE(row->itemAt(1)->spacerItem()->sizeHint().width(), 20);
        QCOMPARE(row->itemAt(2)->widget(), page.items().at(i)->widget());
        QCOMPARE(row->stretch(2), 10);
        QCOMPARE(row->itemAt(2)->alignment(), Qt::AlignLeft);
    }
    // From here on there is no row layout: entry 3 is the item's widget itself and entry 4 the
    // group box of the last item.
    QCOMPARE(pageLayout->itemAt(3)->widget(), page.items().at(3)->widget());
    QCOMPARE(pageLayout->itemAt(4)->widget(), page.items().at(4)->groupBox());
    // The last entry takes up the spare height, which keeps the rows together at the top of a tall
    // page.
    QSpacerItem* stretch = pageLayout->itemAt(5)->spacerItem();
    QVERIFY(stretch);
    QVERIFY(stretch->expandingDirections() & Qt::Vertical);
    // One label for each of the three rows and none for the other two items.
    QCOMPARE(page.findChildren<QLabel*>().size(), 3);
}

// Tries the limit with Groups alone, with Layouts for levels 0 to 4999, and with 30 Layouts around
// Groups, so that both kinds have to count towards the same depth.
void tst_tab::nestingBeyondTheLimit_data()
{
    QTest::addColumn<int>("layoutLevels");

    QTest::addRow("Groups") << 0;
    QTest::addRow("Layouts") << 5000;
    QTest::addRow("Groups inside Layouts") << 30;
}

void tst_tab::nestingBeyondTheLimit()
{
    QFETCH(int, layoutLevels);

    const builtPage built(nestedPage(5000, layoutLevels));
    tab& page = built.page();

    // The Item beside the outermost container and one inside each of the containers kept.
    QCOMPARE(page.items().size(), maxNestingDepth + 1);
    // The name is the level at which the check box was written, so this shows that the outer
    // levels were kept and the deeper ones cut off.
    QCOMPARE(page.items().last()->displayName(), QString::number(maxNestingDepth));
    // Makes Qt work out the size through every nested layout, which a tree that is built but too
    // deep to lay out would not survive.
    page.adjustSize();
    QVERIFY(page.sizeHint().isValid());
}

QTEST_MAIN(tst_tab)
#include "tst_tab.moc"
