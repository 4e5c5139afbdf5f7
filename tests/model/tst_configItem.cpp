/*
 * Checks how a configItem is built from its Item element: which editor it gets, where its starting
 * value comes from and what it writes back. A valid registry value wins over the previous
 * configuration file, and that over the description's default. An element of the file that the
 * item has accepted gets the attribute Processed. The tests build items directly on a panel that
 * is new for each run, and delete the items' widgets themselves because no page owns them.
 */
#include "app/drvTuner.h"
#include "pages/configItem.h"
#include "panelMachine.h"
#include "xmlFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {
// A spin box from 0 to 100 with the default 5, stored as "lodBias" or in the registry as "LodBias".
const QString lodBias = QStringLiteral(
    R"(<Item Name="LOD bias" MangledName="lodBias" RegistryKey="LodBias"><ItemType Type="SpinBox" Min="0" Max="100"><Value Default="">5</Value></ItemType></Item>)");

// The previous configuration file's "Private" element holding `elements`.
QDomElement privateWith(const QString& elements)
{
    return parsedElement(QStringLiteral("<OpenGL><Private>") + elements + QStringLiteral("</Private></OpenGL>"))
        .firstChildElement(QStringLiteral("Private"));
}

// The widget that the page would own, deleted with the test.
std::unique_ptr<QWidget> viewOf(const configItem& item)
{
    // Most kinds have a widget, while Bits has only a group box. An unknown kind has neither and
    // gives a null pointer. Call this once per item, since a second owner would delete the widget
    // again.
    return std::unique_ptr<QWidget>(item.widget() ? item.widget() : item.groupBox());
}
}  // namespace

class tst_configItem : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before and cleanup after each data row, so registry values and messages do
    // not carry over between rows.
    void init();
    void cleanup();
    void editorKinds_data();
    void editorKinds();
    void startingValue_data();
    void startingValue();
    void sameMangledNameReadsFirstElement();
    void emptyMangledNameTakesNothing();
    void registryType_data();
    void registryType();
    void appendsOnlyModifiedValues();

private:
    // Declared before the panel and hence destroyed after it, the same order that cleanup follows.
    std::unique_ptr<panelMachine> machine;
    std::unique_ptr<drvTuner> panel;
};

void tst_configItem::init()
{
    machine = std::make_unique<panelMachine>();
    panel = machine->startPanel();
}

void tst_configItem::cleanup()
{
    // The panel was started from the machine and goes first, while the machine still exists.
    panel.reset();
    machine.reset();
}

// The kind numbers are 0 check box, 1 combo box, 2 line edit, 3 spin box, 4 bits and 5 unknown.
// Only the unknown kind has a message, and it has no widget.
void tst_configItem::editorKinds_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("widgetClass");
    QTest::addColumn<bool>("hasLabel");
    QTest::addColumn<QString>("message");

    QTest::addRow("CheckBox") << R"(<Item Name="Fog"><ItemType Type="CheckBox"/></Item>)" << 0 << "QCheckBox"
                              << false << "";
    QTest::addRow("BitItem is a check box")
        << R"(<Item Name="Fog"><ItemType Type="BitItem"/></Item>)" << 0 << "QCheckBox" << false << "";
    QTest::addRow("ComboBox") << R"(<Item Name="Fog"><ItemType Type="ComboBox"><Value>a</Value></ItemType></Item>)"
                              << 1 << "QComboBox" << true << "";
    QTest::addRow("LineEdit") << R"(<Item Name="Fog"><ItemType Type="LineEdit"/></Item>)" << 2 << "QLineEdit" << true
                              << "";
    // Blanks and tabs around the type are ignored, but letter case is not, as the row for
    // "spinbox" shows.
    QTest::addRow("SpinBox with blanks around it")
        << R"(<Item Name="Fog"><ItemType Type=" SpinBox	" Min="0" Max="3"/></Item>)" << 3 << "QSpinBox" << true << "";
    QTest::addRow("Bits shows a group box")
        << R"(<Item Name="Fog"><ItemType Type="Bits" Number="2"/></Item>)" << 4 << "QGroupBox" << false << "";
    QTest::addRow("spinbox in lower case")
        << R"(<Item Name="Fog"><ItemType Type="spinbox" Min="0" Max="3"/></Item>)" << 5 << "" << false
        << "Unknown type spinbox in Fog";
    // "Error" takes the place of the type when the ItemType element itself is absent. If the
    // element is there without a Type, the word is empty, which leaves two blanks in the next
    // row's message.
    QTest::addRow("no ItemType") << R"(<Item Name="Fog"><Value>1</Value></Item>)" << 5 << "" << false
                                 << "Unknown type Error in Fog";
    QTest::addRow("ItemType without Type") << R"(<Item Name="Fog"><ItemType/></Item>)" << 5 << "" << false
                                           << "Unknown type  in Fog";
    QTest::addRow("no Name either") << R"(<Item/>)" << 5 << "" << false << "Unknown type Error in ";
}

void tst_configItem::editorKinds()
{
    QFETCH(QString, xml);
    QFETCH(int, kind);
    QFETCH(QString, widgetClass);
    QFETCH(bool, hasLabel);
    QFETCH(QString, message);

    // Starting the panel may already have produced messages; only those added by the item are
    // compared.
    const int messagesBefore = machine->messages().size();
    const QDomElement element = parsedElement(xml);
    configItem item(element, QDomNode(), machine->adapterKey, panel.get());
    const std::unique_ptr<QWidget> view = viewOf(item);

    QCOMPARE(item.itemKind(), kind);
    QCOMPARE(item.hasLabel(), hasLabel);
    // Without a view this gives an empty string, which matches the empty class name of the unknown
    // rows.
    QCOMPARE(view ? QString::fromLatin1(view->metaObject()->className()) : QString(), widgetClass);
    QCOMPARE(item.editorOf() == nullptr, kind == configItem::unknownKind);
    const QStringList shown = machine->messages().mid(messagesBefore);
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    // An unknown item still has its names, all taken from Name because these descriptions have no
    // MangledName. With no Name either, all three are empty.
    if (kind == configItem::unknownKind) {
        QCOMPARE(item.valueText(), QString());
        QCOMPARE(item.displayName(), element.attribute(QStringLiteral("Name")));
        QCOMPARE(item.mangledName(), item.displayName());
        QCOMPARE(item.sourceName(), item.displayName());
    }
}

void tst_configItem::startingValue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("registry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("processed");

    // An empty registry column means no registry value; an empty stored column, no element.
    // A registry setting's value read from the registry is not rewritten; one from the file is modified,
    // so that a save moves it into the registry.
    QTest::addRow("description default") << "" << "" << "5" << false << false;
    QTest::addRow("stored value") << "<lodBias>7</lodBias>" << "" << "7" << true << true;
    QTest::addRow("registry value") << "" << "9" << "9" << false << false;
    // The registry's 9 is shown and needs no rewriting, but the file's element is marked all the
    // same because this setting has claimed it.
    QTest::addRow("registry value over stored value") << "<lodBias>7</lodBias>" << "9" << "9" << false << true;
    // 500 is above the maximum of 100, so the registry value is passed over as if absent and the 7
    // from the file counts as modified.
    QTest::addRow("registry value out of range keeps stored value") << "<lodBias>7</lodBias>" << "500" << "7" << true
                                                                    << true;
    QTest::addRow("rejected stored text is left for the save to carry over") << "<lodBias>seven</lodBias>" << ""
                                                                               << "5" << false << false;
    // Element names are compared with letter case: "LodBias" is the registry name here, not the
    // mangled name "lodBias".
    QTest::addRow("element of another name") << "<LodBias>7</LodBias>" << "" << "5" << false << false;
}

void tst_configItem::startingValue()
{
    QFETCH(QString, stored);
    QFETCH(QString, registry);
    QFETCH(QString, shown);
    QFETCH(bool, modified);
    QFETCH(bool, processed);

    // Has to be stored before the item is constructed, because the item's starting value is
    // settled there.
    if (!registry.isEmpty())
        machine->store.setDword(machine->adapterKey, QStringLiteral("LodBias"), registry.toUInt());
    const QDomElement configPrivate = privateWith(stored);

    configItem item(parsedElement(lodBias), configPrivate, machine->adapterKey, panel.get());
    const std::unique_ptr<QWidget> view = viewOf(item);

    QCOMPARE(item.valueText(), shown);
    QCOMPARE(qobject_cast<QSpinBox*>(view.get())->value(), shown.toInt());
    QCOMPARE(item.isModified(), modified);
    // With an empty stored column there is no child element; a null element has no attributes, so
    // the result is false.
    QCOMPARE(configPrivate.firstChildElement().hasAttribute(QStringLiteral("Processed")), processed);
    if (processed)
        QCOMPARE(configPrivate.firstChildElement().attribute(QStringLiteral("Processed")), QStringLiteral("1"));
}

// The blanks in "f o g" are dropped, so it matches <fog>. The second item reads the first element
// again although that is already marked, and the 0 in the second element is neither read nor
// marked.
void tst_configItem::sameMangledNameReadsFirstElement()
{
    const QDomElement configPrivate = privateWith(QStringLiteral("<fog>1</fog><fog>0</fog>"));
    const QDomElement fog = parsedElement(QStringLiteral(R"(<Item Name="Fog" MangledName="f o g"><ItemType Type="CheckBox"/></Item>)"));

    configItem first(fog, configPrivate, machine->adapterKey, panel.get());
    const std::unique_ptr<QWidget> firstView = viewOf(first);
    configItem second(fog, configPrivate, machine->adapterKey, panel.get());
    const std::unique_ptr<QWidget> secondView = viewOf(second);

    QCOMPARE(first.valueText(), QStringLiteral("1"));
    QCOMPARE(second.valueText(), QStringLiteral("1"));
    QVERIFY(configPrivate.firstChildElement().hasAttribute(QStringLiteral("Processed")));
    QVERIFY(!configPrivate.lastChildElement().hasAttribute(QStringLiteral("Processed")));
}

// The name " " is empty once its blanks are dropped. In QDom, an empty tag name matches any child
// element, so without a check of its own the item would take over <anything> and show 1.
void tst_configItem::emptyMangledNameTakesNothing()
{
    const QDomElement configPrivate = privateWith(QStringLiteral("<anything>1</anything>"));
    const QDomElement fog = parsedElement(QStringLiteral(R"(<Item Name="Fog" MangledName=" "><ItemType Type="CheckBox"/></Item>)"));

    configItem item(fog, configPrivate, machine->adapterKey, panel.get());
    const std::unique_ptr<QWidget> view = viewOf(item);

    QCOMPARE(item.valueText(), QStringLiteral("0"));
    QVERIFY(!item.isModified());
    QVERIFY(!configPrivate.firstChildElement().hasAttribute(QStringLiteral("Processed")));
}

// Registry type 3 is REG_BINARY and 4 is REG_DWORD. Only the exact text "REG_BINARY" selects 3;
// anything else, even another valid type name, ends up as 4.
void tst_configItem::registryType_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<int>("storedType");

    QTest::addRow("REG_BINARY") << R"(RegistryType="REG_BINARY")" << 3;
    QTest::addRow("REG_DWORD") << R"(RegistryType="REG_DWORD")" << 4;
    QTest::addRow("REG_SZ counts as REG_DWORD") << R"(RegistryType="REG_SZ")" << 4;
    QTest::addRow("lower case counts as REG_DWORD") << R"(RegistryType="reg_binary")" << 4;
    QTest::addRow("absent") << "" << 4;
}

void tst_configItem::registryType()
{
    QFETCH(QString, attribute);
    QFETCH(int, storedType);

    const QDomElement fog = parsedElement(QStringLiteral(R"(<Item Name="Fog" RegistryKey="Fog" %1><ItemType Type="CheckBox"/></Item>)").arg(attribute));
    configItem item(fog, QDomNode(), machine->adapterKey, panel.get());
    const std::unique_ptr<QWidget> view = viewOf(item);
    // True although nothing is stored yet: the RegistryKey attribute decides, not the content of
    // the registry.
    QVERIFY(item.hasRegistryValue());
    qobject_cast<QCheckBox*>(view.get())->setChecked(true);

    QVERIFY(item.writeRegistry(machine->adapterKey));
    int type = 0;
    QByteArray data;
    QVERIFY(machine->store.storedValue(machine->adapterKey, QStringLiteral("Fog"), &type, &data));
    QCOMPARE(type, storedType);
    // The length is given because the text would otherwise end at the first zero byte. Both
    // registry types hold the same four bytes, lowest first.
    QCOMPARE(data, QByteArray("\x01\x00\x00\x00", 4));
}

// An item that still has its starting value adds nothing to the element. After the box is checked,
// the same call adds the text "1".
void tst_configItem::appendsOnlyModifiedValues()
{
    const QDomElement fog = parsedElement(QStringLiteral(R"(<Item Name="Fog" MangledName="fog"><ItemType Type="CheckBox"/></Item>)"));
    configItem item(fog, QDomNode(), machine->adapterKey, panel.get());
    const std::unique_ptr<QWidget> view = viewOf(item);
    QDomDocument output;
    QDomElement element = output.createElement(item.mangledName());

    item.appendValueText(element);
    QVERIFY(!element.hasChildNodes());

    qobject_cast<QCheckBox*>(view.get())->setChecked(true);
    item.appendValueText(element);
    QCOMPARE(element.text(), QStringLiteral("1"));
    // The value must be a plain text node, not text inside a nested element, which text() alone
    // would not tell apart.
    QVERIFY(element.firstChild().isText());
}

QTEST_MAIN(tst_configItem)
#include "tst_configItem.moc"
