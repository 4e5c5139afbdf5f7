#include "app/drvTuner.h"
#include "common/modalCloser.h"
#include "editorFixture.h"
#include "editors/bits.h"
#include "editors/checkBoxItem.h"
#include "editors/comboBoxItem.h"
#include "editors/lineEditItem.h"
#include "editors/spinBoxItem.h"

#include <QGroupBox>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace {
// The editor for the Type of `item`, as the configuration item chooses it.
std::unique_ptr<itemType> makeEditor(const QDomElement& item, drvTuner* panel)
{
    const QString type = item.firstChildElement("ItemType").attribute("Type");
    if (type == "CheckBox")
        return std::make_unique<checkBoxItem>(item, panel);
    if (type == "ComboBox")
        return std::make_unique<comboBoxItem>(item, panel);
    if (type == "SpinBox")
        return std::make_unique<spinBoxItem>(item, panel);
    if (type == "LineEdit")
        return std::make_unique<lineEditItem>(item, panel);
    return std::make_unique<bits>(item, panel);
}

// Widgets have no parent until a page takes them; here the test owns them.
std::unique_ptr<QWidget> viewOf(itemType& editor)
{
    if (auto* field = qobject_cast<bits*>(&editor))
        return std::unique_ptr<QWidget>(field->groupBox());
    return std::unique_ptr<QWidget>(editor.widget());
}
}  // namespace

class tst_itemType : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void givenMangledName_data();
    void givenMangledName();
    void generatedMangledName();
    void toolTip_data();
    void toolTip();
    void enabled_data();
    void enabled();
    void namesAndTypes_data();
    void namesAndTypes();

private:
    std::unique_ptr<emptyPanel> panel;
};

void tst_itemType::init() { panel = std::make_unique<emptyPanel>(); }

void tst_itemType::cleanup() { panel.reset(); }

void tst_itemType::givenMangledName_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("mangledName");

    QTest::addRow("one word") << R"(<Item MangledName="texLod"><ItemType Type="CheckBox"/></Item>)" << "texLod";
    QTest::addRow("three words written together")
        << R"(<Item MangledName="max tex lod"><ItemType Type="CheckBox"/></Item>)" << "maxtexlod";
}

void tst_itemType::givenMangledName()
{
    QFETCH(QString, xml);
    QFETCH(QString, mangledName);

    checkBoxItem editor(itemElement(xml), panel->get());
    const auto view = viewOf(editor);
    QCOMPARE(editor.mangledName(), mangledName);
}

void tst_itemType::generatedMangledName()
{
    const QDomElement item = itemElement(R"(<Item Name="Fog"><ItemType Type="CheckBox"/></Item>)");
    checkBoxItem first(item, panel->get());
    checkBoxItem second(item, panel->get());
    const auto firstView = viewOf(first);
    const auto secondView = viewOf(second);

    const QRegularExpression rule("^[A-Za-z][A-Za-z0-9]{9}$");
    QVERIFY2(rule.match(first.mangledName()).hasMatch(), qPrintable(first.mangledName()));
    QVERIFY2(rule.match(second.mangledName()).hasMatch(), qPrintable(second.mangledName()));
    QVERIFY(first.mangledName() != second.mangledName());
}

void tst_itemType::toolTip_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("toolTip");

    QTest::addRow("ToolTip text")
        << R"(<Item MangledName="fog"><ItemType Type="CheckBox"><ToolTip>Fog on</ToolTip></ItemType></Item>)"
        << "Fog on";
    QTest::addRow("ToolTip after a Value")
        << R"(<Item MangledName="fog"><ItemType Type="ComboBox"><Value>a</Value><ToolTip>Pick</ToolTip>)"
           R"(</ItemType></Item>)"
        << "Pick";
    QTest::addRow("first ToolTip counts")
        << R"(<Item MangledName="fog"><ItemType Type="LineEdit"><ToolTip>one</ToolTip><ToolTip>two</ToolTip>)"
           R"(</ItemType></Item>)"
        << "one";
    QTest::addRow("no ToolTip: the given mangled name")
        << R"(<Item MangledName="fog mode"><ItemType Type="SpinBox" Min="0" Max="1"/></Item>)" << "fogmode";
    QTest::addRow("no ToolTip and no MangledName: the generated name")
        << R"(<Item><ItemType Type="CheckBox"/></Item>)" << QString();
}

void tst_itemType::toolTip()
{
    QFETCH(QString, xml);
    QFETCH(QString, toolTip);

    const auto editor = makeEditor(itemElement(xml), panel->get());
    const auto view = viewOf(*editor);
    QCOMPARE(view->toolTip(), toolTip.isNull() ? editor->mangledName() : toolTip);
}

void tst_itemType::enabled_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("enabled");

    QTest::addRow("N on a check box") << R"(<Item Enabled="N"><ItemType Type="CheckBox"/></Item>)" << false;
    QTest::addRow("N on a combo box") << R"(<Item Enabled="N"><ItemType Type="ComboBox"/></Item>)" << false;
    QTest::addRow("N on a spin box") << R"(<Item Enabled="N"><ItemType Type="SpinBox" Min="0" Max="1"/></Item>)"
                                     << false;
    QTest::addRow("N on a line edit") << R"(<Item Enabled="N"><ItemType Type="LineEdit"/></Item>)" << false;
    QTest::addRow("N on a bit field") << R"(<Item Enabled="N"><ItemType Type="Bits" Number="2"/></Item>)" << true;
    QTest::addRow("lower-case n") << R"(<Item Enabled="n"><ItemType Type="CheckBox"/></Item>)" << true;
    QTest::addRow("No") << R"(<Item Enabled="No"><ItemType Type="CheckBox"/></Item>)" << true;
    QTest::addRow("empty") << R"(<Item Enabled=""><ItemType Type="CheckBox"/></Item>)" << true;
    QTest::addRow("absent") << R"(<Item><ItemType Type="CheckBox"/></Item>)" << true;
}

void tst_itemType::enabled()
{
    QFETCH(QString, xml);
    QFETCH(bool, enabled);

    const auto editor = makeEditor(itemElement(xml), panel->get());
    const auto view = viewOf(*editor);
    QCOMPARE(view->isEnabled(), enabled);
}

void tst_itemType::namesAndTypes_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QString>("typeName");

    QTest::addRow("check box with GenName")
        << R"(<Item Name="Fog" GenName="fogEnable"><ItemType Type="CheckBox"/></Item>)" << "fogEnable" << "bool32";
    QTest::addRow("combo box without GenName") << R"(<Item Name="Fog"><ItemType Type="ComboBox"/></Item>)" << "Fog"
                                               << "int";
    QTest::addRow("spin box") << R"(<Item Name="Fog"><ItemType Type="SpinBox" Min="0" Max="2"/></Item>)" << "Fog"
                              << "int";
    QTest::addRow("line edit with Format Str")
        << R"(<Item Name="Fog"><ItemType Type="LineEdit" Format="Str"/></Item>)" << "Fog" << "Str";
    QTest::addRow("line edit without Format") << R"(<Item Name="Fog"><ItemType Type="LineEdit"/></Item>)" << "Fog"
                                              << QString();
    QTest::addRow("bit field") << R"(<Item Name="Fog" GenName="fogBits"><ItemType Type="Bits"/></Item>)"
                               << "fogBits" << "int";
}

void tst_itemType::namesAndTypes()
{
    QFETCH(QString, xml);
    QFETCH(QString, sourceName);
    QFETCH(QString, typeName);

    const auto editor = makeEditor(itemElement(xml), panel->get());
    const auto view = viewOf(*editor);
    QCOMPARE(editor->displayName(), QStringLiteral("Fog"));
    QCOMPARE(editor->sourceName(), sourceName);
    QCOMPARE(editor->typeName(), typeName);
    QCOMPARE(editor->typeName().isNull(), typeName.isNull());
}

QTEST_MAIN(tst_itemType)
#include "tst_itemType.moc"
