/*
 * Checks what the editors have in common, reached through the base type itemType: mangled name,
 * tool tip, enabled state, display name, source name and type name. The rows go through the kinds
 * of editor by changing the XML alone, and a test builds the page and reads the result without
 * knowing which editor it got. The names depend on one another: a given mangled name replaces the
 * generated one, and the mangled name in turn stands in for a tool tip that the XML does not give.
 */
#include "builtPage.h"

#include <QRegularExpression>
#include <QTest>
#include <QWidget>

class tst_itemType : public QObject {
    Q_OBJECT

private slots:
    void givenMangledName_data();
    void givenMangledName();
    void generatedMangledName();
    void toolTip_data();
    void toolTip();
    void enabled_data();
    void enabled();
    void namesAndTypes_data();
    void namesAndTypes();
};

void tst_itemType::givenMangledName_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("mangledName");

    QTest::addRow("one word") << R"(<Item MangledName="texLod"><ItemType Type="CheckBox"/></Item>)" << "texLod";
    // Spaces are taken out of a given name, so three words become one.
    QTest::addRow("three words written together")
        << R"(<Item MangledName="max tex lod"><ItemType Type="CheckBox"/></Item>)" << "maxtexlod";
}

void tst_itemType::givenMangledName()
{
    QFETCH(QString, xml);
    QFETCH(QString, mangledName);

    const builtPage page(onePage(xml));
    QCOMPARE(page.editor().mangledName(), mangledName);
}

void tst_itemType::generatedMangledName()
{
    // The same XML is used twice: the generated names must differ although nothing in the two
    // items does.
    const QString item = QStringLiteral(R"(<Item Name="Fog"><ItemType Type="CheckBox"/></Item>)");
    const builtPage page(onePage(item + item));
    const itemType& first = page.editor(0);
    const itemType& second = page.editor(1);

    // One letter and then nine letters or digits: ten characters, with no digit in first place.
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
    // Without a ToolTip the mangled name takes its place, with the spaces already removed.
    QTest::addRow("no ToolTip: the given mangled name")
        << R"(<Item MangledName="fog mode"><ItemType Type="SpinBox" Min="0" Max="1"/></Item>)" << "fogmode";
    // The generated name is not known when the rows are made, so a null string tells the test to
    // ask the editor for it.
    QTest::addRow("no ToolTip and no MangledName: the generated name")
        << R"(<Item><ItemType Type="CheckBox"/></Item>)" << QString();
}

void tst_itemType::toolTip()
{
    QFETCH(QString, xml);
    QFETCH(QString, toolTip);

    const builtPage page(onePage(xml));
    QCOMPARE(page.view()->toolTip(), toolTip.isNull() ? page.editor().mangledName() : toolTip);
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
    // On a bit field the Item's attribute leaves the view enabled; boxes are disabled one by one
    // through their own BitItem.
    QTest::addRow("N on a bit field") << R"(<Item Enabled="N"><ItemType Type="Bits" Number="2"/></Item>)" << true;
    // Only the exact text N disables: a lower-case n, No and an empty attribute leave the editor
    // enabled.
    QTest::addRow("lower-case n") << R"(<Item Enabled="n"><ItemType Type="CheckBox"/></Item>)" << true;
    QTest::addRow("No") << R"(<Item Enabled="No"><ItemType Type="CheckBox"/></Item>)" << true;
    QTest::addRow("empty") << R"(<Item Enabled=""><ItemType Type="CheckBox"/></Item>)" << true;
    QTest::addRow("absent") << R"(<Item><ItemType Type="CheckBox"/></Item>)" << true;
}

void tst_itemType::enabled()
{
    QFETCH(QString, xml);
    QFETCH(bool, enabled);

    const builtPage page(onePage(xml));
    // Goes through the page's view and not through widget(), which is null for a bit field.
    QCOMPARE(page.view()->isEnabled(), enabled);
}

void tst_itemType::namesAndTypes_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QString>("typeName");

    // GenName replaces Name in the source name only; the display name stays Fog.
    QTest::addRow("check box with GenName")
        << R"(<Item Name="Fog" GenName="fogEnable"><ItemType Type="CheckBox"/></Item>)" << "fogEnable" << "bool32";
    QTest::addRow("combo box without GenName") << R"(<Item Name="Fog"><ItemType Type="ComboBox"/></Item>)" << "Fog"
                                               << "int";
    QTest::addRow("spin box") << R"(<Item Name="Fog"><ItemType Type="SpinBox" Min="0" Max="2"/></Item>)" << "Fog"
                              << "int";
    // A line edit has no fixed type name: it gives the text of its Format.
    QTest::addRow("line edit with Format Str")
        << R"(<Item Name="Fog"><ItemType Type="LineEdit" Format="Str"/></Item>)" << "Fog" << "Str";
    // Without a Format the type name is null, not just empty.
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

    const builtPage page(onePage(xml));
    itemType& editor = page.editor();
    // Written out because each row has the Name Fog; a row with another Name would need a column
    // for it.
    QCOMPARE(editor.displayName(), QStringLiteral("Fog"));
    QCOMPARE(editor.sourceName(), sourceName);
    QCOMPARE(editor.typeName(), typeName);
    // QCOMPARE takes a null and an empty QString as equal, so the difference is checked on its
    // own.
    QCOMPARE(editor.typeName().isNull(), typeName.isNull());
}

QTEST_MAIN(tst_itemType)
#include "tst_itemType.moc"
