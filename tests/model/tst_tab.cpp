/*
 * Builds a tab from Tab elements that come from XML fixtures, inline text or a generated DOM tree,
 * and checks the items, widgets and layouts made of them. A fresh machine and panel are set up
 * before every test function and data row and dropped afterwards. In between, each test makes its
 * own tab on the stack from that panel and hands buildPage the machine's adapter key, so the tab
 * is gone before the panel is. Stored values enter through the second argument of buildPage, which
 * is a null node where a test needs none.
 */
#include "app/drvTuner.h"
#include "pages/configItem.h"
#include "model/nestingLimit.h"
#include "pages/tab.h"
#include "panelMachine.h"
#include "xmlFixture.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Keeps the order of items(), so one comparison with a list checks names, order and count
// together.
QStringList itemNames(tab& page)
{
    QStringList names;
    for (configItem* item : page.items())
        names.append(item->displayName());
    return names;
}

// findChildren also searches below the direct children, so boxes inside group boxes count. A
// widget created for an item that items() lacks would show up here too.
QStringList checkBoxTexts(const QWidget& page)
{
    QStringList texts;
    for (const QCheckBox* box : page.findChildren<QCheckBox*>())
        texts.append(box->text());
    return texts;
}

// A Tab with `depth` nested containers, the outer `layoutLevels` of them Layouts and the rest Groups,
// each holding one check box before the next container.
QDomElement nestedTab(int depth, int layoutLevels)
{
    // QDom nodes are shared handles: the returned element keeps itself and its subtree alive after
    // this local document is gone.
    QDomDocument document;
    QDomElement tabElement = document.createElement(QStringLiteral("Tab"));
    document.appendChild(tabElement);
    QDomElement parent = tabElement;
    // The bound is inclusive, so the check boxes are named 0 to depth and the innermost container
    // stays empty. With depth 2 and layoutLevels 1 the tree is Item 0, Layout(Item 1, Group(Item
    // 2, Group())).
    for (int level = 0; level <= depth; ++level) {
        QDomElement item = document.createElement(QStringLiteral("Item"));
        item.setAttribute(QStringLiteral("Name"), QString::number(level));
        QDomElement itemType = document.createElement(QStringLiteral("ItemType"));
        itemType.setAttribute(QStringLiteral("Type"), QStringLiteral("CheckBox"));
        item.appendChild(itemType);
        parent.appendChild(item);
        QDomElement container =
            document.createElement(level < layoutLevels ? QStringLiteral("Layout") : QStringLiteral("Group"));
        parent.appendChild(container);
        parent = container;
    }
    return tabElement;
}
}  // namespace

class tst_tab : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void itemsInDocumentOrder();
    void layoutInsideGroupLeftOut();
    void orientation_data();
    void orientation();
    void rowsAndStretch();
    void nestingBeyondTheLimit_data();
    void nestingBeyondTheLimit();

private:
    // The panel comes from the machine and is declared after it, so member destruction would also
    // drop the panel first.
    std::unique_ptr<panelMachine> machine;
    std::unique_ptr<drvTuner> panel;
};

void tst_tab::init()
{
    machine = std::make_unique<panelMachine>();
    panel = machine->startPanel();
}

// Qt Test calls this after a failed check as well. The panel goes first because the machine
// started it.
void tst_tab::cleanup()
{
    panel.reset();
    machine.reset();
}

// Comparing both lists with the same letters shows that the items and their check boxes were
// created in the same order. The empty message list shows that no entry was reported as unknown.
void tst_tab::itemsInDocumentOrder()
{
    tab page(panel.get());
    page.buildPage(panelMachine::fixtureElement("items-depth-first.xml", "Tab"), QDomNode(), machine->adapterKey);

    const QStringList expected{"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    QCOMPARE(itemNames(page), expected);
    QCOMPARE(checkBoxTexts(page), expected);
    QCOMPARE(page.name(), QStringLiteral("Order"));
    QVERIFY(machine->messages().isEmpty());
}

void tst_tab::layoutInsideGroupLeftOut()
{
    QDomDocument config;
    config.setContent(QByteArrayLiteral(
        "<OpenGL><Private><kept>1</kept><dropped>1</dropped><droppedToo>1</droppedToo></Private></OpenGL>"));
    // This is the Private element. The handle shares its nodes with config, so the marks that
    // buildPage sets are visible in the loop below.
    const QDomElement configPrivate = config.documentElement().firstChildElement();

    tab page(panel.get());
    page.buildPage(panelMachine::fixtureElement("layout-inside-group.xml", "Tab"), configPrivate, machine->adapterKey);

    QCOMPARE(itemNames(page), QStringList{"Kept"});
    QCOMPARE(checkBoxTexts(page), QStringList{"Kept"});
    QCOMPARE(page.findChildren<QGroupBox*>().size(), 1);
    // Never read, so the writer carries the stored elements over untouched.
    QStringList processed;
    // A stored element that was read carries the attribute Processed. The two elements of the
    // dropped items must lack it, which leaves "kept" alone in the list.
    for (QDomElement stored = configPrivate.firstChildElement(); !stored.isNull(); stored = stored.nextSiblingElement())
        if (stored.hasAttribute(QStringLiteral("Processed")))
            processed.append(stored.tagName());
    QCOMPARE(processed, QStringList{"kept"});

    // The file stores 1 for this item, so 0 is its default and not the stored text.
    page.restoreDefaults();
    QCOMPARE(page.items().first()->valueText(), QStringLiteral("0"));
}

// Only the exact spelling "Vert" gives a vertical box. A missing attribute or other spelling falls
// back to horizontal, for Group and Layout alike.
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

    // The two-argument arg fills both places of %1 in one pass. The first row gives a Group
    // element with Name="Box" and no Orientation attribute at all.
    const QString xml = QStringLiteral(R"(<Tab><%1 Name="Box" %2><Item Name="a"><ItemType Type="CheckBox"/></Item>)"
                                       R"(<Item Name="b"><ItemType Type="CheckBox"/></Item></%1></Tab>)")
                            .arg(container, orientation);
    tab page(panel.get());
    page.buildPage(parsedElement(xml), QDomNode(), machine->adapterKey);

    // A Group sits in the page layout as a widget that has its own layout, while a Layout is
    // nested there directly, so the inner layout is reached in two ways.
    QLayoutItem* first = page.layout()->itemAt(0);
    QLayout* inner = container == "Group" ? first->widget()->layout() : first->layout();
    QVERIFY(inner);
    // Neither box class derives from the other, so exactly one of the two casts may succeed.
    QCOMPARE(qobject_cast<QVBoxLayout*>(inner) != nullptr, vertical);
    QCOMPARE(qobject_cast<QHBoxLayout*>(inner) != nullptr, !vertical);
    // Just the two items: a container adds no spacer or stretch of its own.
    QCOMPARE(inner->count(), 2);
    if (container == "Group")
        QCOMPARE(qobject_cast<QGroupBox*>(first->widget())->title(), QStringLiteral("Box"));
}

void tst_tab::rowsAndStretch()
{
    tab page(panel.get());
    page.buildPage(panelMachine::fixtureElement("page-rows.xml", "Tab"), QDomNode(), machine->adapterKey);

    // The entry of unknown type is reported once and has no place among the items compared next.
    QCOMPARE(machine->messages(), QStringList{"Unknown type Slider in Unknown"});
    QCOMPARE(itemNames(page), (QStringList{"Filtering", "Log file", "Frames ahead", "Vertical sync", "Sources"}));
    QCOMPARE(page.name(), QStringLiteral("Rows"));
    QCOMPARE(page.sourceName(), QStringLiteral("RowsPage"));

    auto* pageLayout = qobject_cast<QVBoxLayout*>(page.layout());
    QVERIFY(pageLayout);
    // Five items take one entry each, and the sixth is the stretch at the bottom.
    QCOMPARE(pageLayout->count(), 6);
    // The first three items have labels, so each is a row of label, fixed gap of 20 and editor.
    // The stretch factor 10 gives the editor's cell the spare width, while the left alignment
    // keeps the editor itself from filling it.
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
    // Items without a label go into the page layout directly: the fourth as its bare widget, the
    // fifth as its group box.
    QCOMPARE(pageLayout->itemAt(3)->widget(), page.items().at(3)->widget());
    QCOMPARE(pageLayout->itemAt(4)->widget(), page.items().at(4)->groupBox());
    QSpacerItem* stretch = pageLayout->itemAt(5)->spacerItem();
    QVERIFY(stretch);
    QVERIFY(stretch->expandingDirections() & Qt::Vertical);
    // Matches the three labelled rows, so the last two items have not created a stray label.
    QCOMPARE(page.findChildren<QLabel*>().size(), 3);
}

// The number says how many of the outer containers are Layouts. With 5000 only the empty innermost
// one is a Group; with 30 the kind changes on the way down.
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

    tab page(panel.get());
    page.buildPage(nestedTab(5000, layoutLevels), QDomNode(), machine->adapterKey);

    // The Item beside the outermost container and one inside each of the containers kept.
    QCOMPARE(page.items().size(), maxNestingDepth + 1);
    // Items are named by their level, so the last name tells where building stopped. Were the
    // limit 3, the items would be 0, 1, 2 and 3: four items, the last named "3".
    QCOMPARE(page.items().last()->displayName(), QString::number(maxNestingDepth));
    // Computing the size walks through all nested layouts, so this also checks that the depth kept
    // can be laid out.
    page.adjustSize();
    QVERIFY(page.sizeHint().isValid());
}

QTEST_MAIN(tst_tab)
#include "tst_tab.moc"
