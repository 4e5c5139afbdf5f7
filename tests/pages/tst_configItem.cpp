/*
 * Follows single Items of a description from their XML to an editor with a starting value and on
 * to what a save writes. Each test wraps its Items in a page with onePage and loads it into a
 * builtPage. Where stored state matters, the registry value and the previous configuration file
 * are put into the page's machine before load is called. Results are read from the item, its view
 * and the core, and after writeConfiguration from the machine's store or file.
 */
#include "builtPage.h"
#include "export/configWriter.h"
#include "model/settingsCore.h"
#include "pages/configItem.h"
#include "pages/tab.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTest>

namespace {
// A spin box from 0 to 100 with the default 5, stored as "lodBias" or in the registry as "LodBias".
const QString lodBias = QStringLiteral(
    R"(<Item Name="LOD bias" MangledName="lodBias" RegistryKey="LodBias"><ItemType Type="SpinBox" Min="0" Max="100"><Value Default="">5</Value></ItemType></Item>)");

// A configuration file of an earlier save whose "Private" holds `elements`.
QByteArray configWith(const QString& elements)
{
    // The elements are pasted in as raw XML, so they must be well formed. An empty string gives a
    // valid file with an empty Private.
    return (QStringLiteral("<OpenGL><Private>") + elements + QStringLiteral("</Private></OpenGL>")).toUtf8();
}

// What every save carries over from the previous file, as name=text.
QStringList carriedOver(const settingsCore& core)
{
    // Holds the elements that no setting took. With the lodBias item, a stored LodBias element of
    // 7 comes out as "LodBias=7".
    QStringList elements;
    for (const auto& [name, text] : core.unconsumedElements())
        elements.append(name + QLatin1Char('=') + text);
    return elements;
}
}  // namespace

class tst_configItem : public QObject {
    Q_OBJECT

private slots:
    void editorKinds_data();
    void editorKinds();
    void startingValue_data();
    void startingValue();
    void sameMangledNameReadsFirstElement();
    void emptyMangledNameTakesNothing();
    void registryType_data();
    void registryType();
    void savesOnlyChangedFileValues();
};

// An empty widgetClass marks a row whose Item must not reach the page, and an empty message a row
// that must report nothing.
void tst_configItem::editorKinds_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("widgetClass");
    QTest::addColumn<bool>("hasLabel");
    QTest::addColumn<QString>("message");

    // An Item of unknown type is reported and left out of its page.
    QTest::addRow("CheckBox") << R"(<Item Name="Fog"><ItemType Type="CheckBox"/></Item>)" << 0 << "QCheckBox"
                              << false << "";
    // Gives the same kind 0 and widget class as CheckBox; the two types differ in the description
    // only.
    QTest::addRow("BitItem is a check box")
        << R"(<Item Name="Fog"><ItemType Type="BitItem"/></Item>)" << 0 << "QCheckBox" << false << "";
    QTest::addRow("ComboBox") << R"(<Item Name="Fog"><ItemType Type="ComboBox"><Value>a</Value></ItemType></Item>)"
                              << 1 << "QComboBox" << true << "";
    QTest::addRow("LineEdit") << R"(<Item Name="Fog"><ItemType Type="LineEdit"/></Item>)" << 2 << "QLineEdit" << true
                              << "";
    // The blank before and the tab after the type name are ignored, while the row below shows that
    // letter case is not.
    QTest::addRow("SpinBox with blanks around it")
        << R"(<Item Name="Fog"><ItemType Type=" SpinBox	" Min="0" Max="3"/></Item>)" << 3 << "QSpinBox" << true << "";
    QTest::addRow("Bits shows a group box")
        << R"(<Item Name="Fog"><ItemType Type="Bits" Number="2"/></Item>)" << 4 << "QGroupBox" << false << "";
    QTest::addRow("spinbox in lower case")
        << R"(<Item Name="Fog"><ItemType Type="spinbox" Min="0" Max="3"/></Item>)" << 5 << "" << false
        << "Unknown type spinbox in Fog";
    QTest::addRow("no ItemType") << R"(<Item Name="Fog"><Value>1</Value></Item>)" << 5 << "" << false
                                 << "Unknown type Error in Fog";
    // Here the type is empty, which leaves two blanks in a row in the message. Without any
    // ItemType the word Error takes its place.
    QTest::addRow("ItemType without Type") << R"(<Item Name="Fog"><ItemType/></Item>)" << 5 << "" << false
                                           << "Unknown type  in Fog";
    // The missing name leaves the message ending in a blank.
    QTest::addRow("no Name either") << R"(<Item/>)" << 5 << "" << false << "Unknown type Error in ";
}

void tst_configItem::editorKinds()
{
    QFETCH(QString, xml);
    QFETCH(int, kind);
    QFETCH(QString, widgetClass);
    QFETCH(bool, hasLabel);
    QFETCH(QString, message);

    const builtPage page(onePage(xml));

    // Compares the whole list, so a message reported twice would fail as well.
    QCOMPARE(page.machine.messages, message.isEmpty() ? QStringList() : QStringList{message});
    // For an Item left out there is no editor to look at, so the checks end with the empty page.
    if (widgetClass.isEmpty()) {
        QVERIFY(page.page().items().isEmpty());
        return;
    }
    QCOMPARE(page.page().items().size(), 1);
    const configItem& item = page.item();
    QCOMPARE(item.itemKind(), kind);
    QCOMPARE(item.hasLabel(), hasLabel);
    // Compares the exact class name, where a qobject_cast would also accept a derived class.
    QCOMPARE(QString::fromLatin1(page.view()->metaObject()->className()), widgetClass);
    // The page must find the same item again from its setting, and a label only for the kinds that
    // have one.
    QCOMPARE(page.page().itemOf(item.setting()), &item);
    QCOMPARE(page.page().labelOf(item.setting()) != nullptr, hasLabel);
}

void tst_configItem::startingValue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("registry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("carried");

    // An empty registry column means no registry value; an empty stored column, no element.
    // A registry setting's value read from the registry is not rewritten; one from the file is modified,
    // so that a save moves it into the registry.
    QTest::addRow("description default") << "" << "" << "5" << false << false;
    QTest::addRow("stored value") << "<lodBias>7</lodBias>" << "" << "7" << true << false;
    QTest::addRow("registry value") << "" << "9" << "9" << false << false;
    // The stored 7 loses to the registry but still counts as read, so it is not carried over.
    QTest::addRow("registry value over stored value") << "<lodBias>7</lodBias>" << "9" << "9" << false << false;
    // 500 is above the maximum of 100, so the registry value is ignored and the file's 7 is used.
    // That makes the setting modified, just as if the registry had held nothing.
    QTest::addRow("registry value out of range keeps stored value") << "<lodBias>7</lodBias>" << "500" << "7" << true
                                                                    << false;
    // The text is no number, so the default 5 stays and the element remains unread.
    QTest::addRow("rejected stored text is left for the save to carry over") << "<lodBias>seven</lodBias>" << ""
                                                                               << "5" << false << true;
    // XML names are case-sensitive: LodBias is the registry key of the setting, while its element
    // is lodBias.
    QTest::addRow("element of another name") << "<LodBias>7</LodBias>" << "" << "5" << false << true;
}

// The page starts out empty so that both sources can be filled first; load then reads them, and
// values set afterwards would come too late for the starting value.
void tst_configItem::startingValue()
{
    QFETCH(QString, stored);
    QFETCH(QString, registry);
    QFETCH(QString, shown);
    QFETCH(bool, modified);
    QFETCH(bool, carried);

    builtPage page;
    if (!registry.isEmpty())
        page.machine.store.setDword(page.machine.context.adapterKey, QStringLiteral("LodBias"), registry.toUInt());
    page.machine.writeConfig(configWith(stored));
    page.load(onePage(lodBias));

    QCOMPARE(page.item().valueText(), shown);
    // The editor must show the same value as the setting, not just be created with its own
    // default.
    QCOMPARE(qobject_cast<QSpinBox*>(page.view())->value(), shown.toInt());
    QCOMPARE(page.item().isModified(), modified);
    QCOMPARE(!carriedOver(page.core()).isEmpty(), carried);
}

// Two Items share one name and the file holds two elements of that name. Both Items take the first
// element's 1, and the second element's 0 is dropped instead of being carried over.
void tst_configItem::sameMangledNameReadsFirstElement()
{
    // The blanks in "f o g" are removed before the lookup, which is how this name matches the
    // element fog.
    const QString fog = QStringLiteral(R"(<Item Name="Fog" MangledName="f o g"><ItemType Type="CheckBox"/></Item>)");
    builtPage page;
    page.machine.writeConfig(configWith(QStringLiteral("<fog>1</fog><fog>0</fog>")));
    page.load(onePage(fog + fog));

    QCOMPARE(page.item(0).valueText(), QStringLiteral("1"));
    QCOMPARE(page.item(1).valueText(), QStringLiteral("1"));
    // The later element would hide the saved value from the next load.
    QCOMPARE(carriedOver(page.core()), QStringList());
}

// A name of blanks only is empty once they are removed. It must match no element, so the item
// keeps 0 and the stored element stays for the save to carry over.
void tst_configItem::emptyMangledNameTakesNothing()
{
    builtPage page;
    page.machine.writeConfig(configWith(QStringLiteral("<anything>1</anything>")));
    page.load(onePage(QStringLiteral(R"(<Item Name="Fog" MangledName=" "><ItemType Type="CheckBox"/></Item>)")));

    QCOMPARE(page.item().valueText(), QStringLiteral("0"));
    QVERIFY(!page.item().isModified());
    QCOMPARE(carriedOver(page.core()), QStringList{"anything=1"});
}

// The numbers are the Windows type codes: 3 for REG_BINARY and 4 for REG_DWORD. Only the exact
// text REG_BINARY selects the former, and anything else ends up as REG_DWORD.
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

    const builtPage page(onePage(
        QStringLiteral(R"(<Item Name="Fog" RegistryKey="Fog" %1><ItemType Type="CheckBox"/></Item>)").arg(attribute)));
    QVERIFY(page.item().hasRegistryValue());
    // Goes through the widget, so the test also covers the way from an edit in the editor to the
    // value that is saved.
    qobject_cast<QCheckBox*>(page.view())->setChecked(true);

    QVERIFY(writeConfiguration(page.core(), page.machine.context).registryNotSaved.isEmpty());
    int type = 0;
    QByteArray data;
    QVERIFY(page.machine.store.storedValue(page.machine.context.adapterKey, QStringLiteral("Fog"), &type, &data));
    QCOMPARE(type, storedType);
    // Both types store the same four little-endian bytes for 1; only the type code differs between
    // the rows.
    QCOMPARE(data, QByteArray("\x01\x00\x00\x00", 4));
}

// Saves twice with the same page. The first save finds the untouched default and writes no
// element; the second follows an edit and writes that one value.
void tst_configItem::savesOnlyChangedFileValues()
{
    const builtPage page(onePage(QStringLiteral(R"(<Item Name="Fog" MangledName="fog"><ItemType Type="CheckBox"/></Item>)")));

    writeConfiguration(page.core(), page.machine.context);
    QCOMPARE(page.machine.storedElements(), QStringList());

    qobject_cast<QCheckBox*>(page.view())->setChecked(true);
    writeConfiguration(page.core(), page.machine.context);
    QCOMPARE(page.machine.storedElements(), QStringList{"fog=1"});
}

// The editors are real widgets, so this main has to provide a full application object.
QTEST_MAIN(tst_configItem)
#include "tst_configItem.moc"
