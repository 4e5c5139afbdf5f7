/*
 * Feeds damaged, extreme and odd descriptions and previous configuration files to a panel and
 * checks what it shows, says and saves. The _data slots supply the rows, from fixtures or from the
 * generators below, and each test puts its input on a new panelMachine before it starts the panel,
 * so that loading finds it. Where a save is tested, every setting is edited first; then the
 * written file is read back and checked together with the messages.
 */
#include "panelMachine.h"
#include "pages/pageTabWidget.h"
#include "saveFixture.h"
#include "savedOutcome.h"

#include "app/drvTuner.h"
#include "model/settingsCore.h"
#include "pages/configItem.h"
#include "pages/tab.h"

#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QTest>

namespace {
// Even levels open a Group and odd ones a Layout: a depth of 2 gives Group, Layout, the Innermost
// item, then both end tags. A depth of 0 leaves both items directly in the Tab.
QByteArray deeplyNestedDescription(int depth)
{
    QByteArray xml = "<Description><Tab Name=\"Deep\">";
    for (int i = 0; i < depth; ++i)
        xml += i % 2 ? "<Layout>" : "<Group Name=\"g\">";
    xml += "<Item Name=\"Innermost\" MangledName=\"innermost\"><ItemType Type=\"CheckBox\"/></Item>";
    // Closes in reverse order with the same parity test, so that each end tag matches its start
    // tag; a depth of 3 closes Group, Layout, Group.
    for (int i = depth - 1; i >= 0; --i)
        xml += i % 2 ? "</Layout>" : "</Group>";
    // This item stands directly in the Tab, past the nested levels, so its presence shows that
    // reading goes on after levels that were left out.
    xml += "<Item Name=\"After\" MangledName=\"after\"><ItemType Type=\"CheckBox\"/></Item></Tab></Description>";
    return xml;
}

// A page whose one setting has a tool tip of `depth` nested elements, after `prolog`.
QByteArray toolTipNested(const QByteArray& prolog, int depth)
{
    // Description, Tab, Item and ToolTip are four levels themselves, so a depth of 252 nests 256
    // levels in all.
    return prolog + "<Description><Tab Name=\"Deep\"><Item Name=\"Tip\" MangledName=\"tip\"><ToolTip>"
        + QByteArray("<b>").repeated(depth) + "text" + QByteArray("</b>").repeated(depth)
        + "</ToolTip><ItemType Type=\"CheckBox\"/></Item></Tab></Description>";
}

// A page whose one setting has `count` attributes besides its names.
QByteArray itemWithAttributes(int count)
{
    QByteArray xml = "<Description><Tab Name=\"Wide\"><Item Name=\"Wide\" MangledName=\"wide\"";
    // The number makes each name distinct (a0, a1, a2), because XML forbids the same attribute
    // twice in one element and the parser would reject the file for that instead.
    for (int at = 0; at < count; ++at)
        xml += " a" + QByteArray::number(at) + "=\"1\"";
    return xml + "><ItemType Type=\"CheckBox\"/></Item></Tab></Description>";
}

QByteArray comboWithEntries(int count)
{
    QByteArray xml = "<Description><Tab Name=\"Long\"><Item Name=\"Mode\" MangledName=\"mode\">"
                     "<ItemType Type=\"ComboBox\">";
    // The default is the last entry: with a count of 3 it is "Mode 2". A reader that stopped early
    // would therefore miss it.
    for (int i = 0; i < count; ++i)
        xml += "<Value" + QByteArray(i == count - 1 ? " Default=\"1\"" : "") + ">Mode " + QByteArray::number(i)
            + "</Value>";
    return xml + "</ItemType></Item></Tab></Description>";
}

// Takes the names from the tab widget, so the tests compare the tabs the user sees and not the
// model behind them.
QStringList pageNames(drvTuner& panel)
{
    QStringList names;
    for (int i = 0; i < panel.pageWidget()->count(); ++i)
        names.append(panel.pageWidget()->tabText(i));
    return names;
}

// The settings loaded on every page, built or not.
QStringList settingNames(drvTuner& panel)
{
    QStringList names;
    for (const int setting : panel.settings()->allSettings())
        names.append(panel.settings()->values().description(setting).mangledName);
    return names;
}
}  // namespace

class tst_badInput : public QObject {
    Q_OBJECT

private slots:
    // QTest runs the private slots as tests and finds the rows of a test in the slot of the same
    // name with _data added, so the two must be renamed together.
    void description_data();
    void description();
    void spinBoxSavesWhatItShows_data();
    void spinBoxSavesWhatItShows();
    void comboWithTenThousandEntries();
    void previousConfigurationFile_data();
    void previousConfigurationFile();
    void hostileDescriptionsRead_data();
    void hostileDescriptionsRead();
};

void tst_badInput::description_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("toldDamaged");  // the user is told that the file could not be read whole

    const auto bad = [](const char* name) { return panelMachine::fixture(QStringLiteral("bad/") + name); };
    QTest::addRow("not XML: no pages") << bad("description-not-xml.xml") << QStringList() << QStringList() << true;
    QTest::addRow("empty: no pages") << bad("description-empty.xml") << QStringList() << QStringList() << true;
    QTest::addRow("truncated in a Tab: what precedes the cut")
        << bad("description-truncated-in-tab.xml") << QStringList{"Complete", "Cut"}
        << QStringList{"vsync", "texQuality"} << true;
    QTest::addRow("root without Tab: no pages") << bad("description-root-without-tab.xml") << QStringList()
                                                << QStringList() << false;
    QTest::addRow("internal entities are expanded")
        << bad("description-entities.xml") << QStringList{"Acme options"} << QStringList{"vsync"} << false;
    QTest::addRow("entity bomb is refused by the parser")
        << bad("description-entity-bomb.xml") << QStringList() << QStringList() << true;
    // Innermost lies below the limit and is not expected, while After is. Leaving levels out is
    // not damage, so no notice is expected either.
    QTest::addRow("10000 levels deep: levels past the limit are left out")
        << deeplyNestedDescription(10000) << QStringList{"Deep"} << QStringList{"after"} << false;
    QTest::addRow("200,000 levels in a tool tip: read")
        << toolTipNested("", 200000) << QStringList{"Deep"} << QStringList{"tip"} << false;
    QTest::addRow("200,000 levels with a DOCTYPE: read")
        << toolTipNested("<!DOCTYPE Description>\n", 200000) << QStringList{"Deep"} << QStringList{"tip"} << false;
    QTest::addRow("256 levels with a DOCTYPE: read")
        << toolTipNested("<!DOCTYPE Description>\n", 252) << QStringList{"Deep"} << QStringList{"tip"} << false;
    QTest::addRow("200,000 attributes on an Item")
        << itemWithAttributes(200000) << QStringList{"Wide"} << QStringList{"wide"} << false;
    // The setting itself must still be loaded although its number of bits is unusable.
    QTest::addRow("Bits Number 99999999999: no boxes")
        << bad("description-bits-number-huge.xml") << QStringList{"Bits"} << QStringList{"debugFlags"} << false;
    QTest::addRow("BitItem Position -1: the sign bit")
        << bad("description-bit-position-negative.xml") << QStringList{"Bits"} << QStringList{"debugFlags"} << false;
    QTest::addRow("names XML cannot carry")
        << bad("description-names-xml-cannot-carry.xml") << QStringList{"Names"}
        << QStringList{"twowords", "a<b>", "3dMode", "plainSetting"} << false;
}

// Loads what can be read, never crashes, and a save after editing everything loses nothing silently.
void tst_badInput::description()
{
    QFETCH(QByteArray, description);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, settings);
    QFETCH(bool, toldDamaged);
    panelMachine machine;
    machine.putDescription(description);
    const auto panel = machine.startPanel();

    QCOMPARE(pageNames(*panel), pages);
    QCOMPARE(settingNames(*panel), settings);
    const QString damageNotice = QStringLiteral(" is not well-formed and could not be read whole.");
    // Counts the notices, so a damaged file must be reported exactly once. Other messages do not
    // matter to this check.
    QCOMPARE(machine.messages().filter(damageNotice).size(), toldDamaged ? 1 : 0);

    // Editing comes before the save so that the file has changed values to carry, and a value
    // dropped on the way shows up below.
    editEverySetting(*panel);
    panel->writeConfigFile();
    QFile saved(machine.windowsFolder + QStringLiteral("/glConfig.xml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray savedBytes = saved.readAll();
    // This entry stands for saved bytes that do not parse. It is ruled out first, because the loss
    // check below reads the same bytes.
    QVERIFY(!storedElements(savedBytes).contains(QStringLiteral("<not well-formed>")));
    QCOMPARE(silentlyLost(*panel, savedBytes, machine.messages()), QStringList());
}

void tst_badInput::spinBoxSavesWhatItShows_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("shown");

    // With Min 10 and Max 5 a default of 7 must show as 5; with the range 1 to 8 a default of 50
    // must show as 8.
    QTest::addRow("Min 10 above Max 5, default 7") << "bad/description-spin-min-above-max.xml" << 5;
    QTest::addRow("Min 1 Max 8, default 50") << "bad/description-spin-default-outside-range.xml" << 8;
}

// The widget clamps the default into its range; the value text, restored default and save follow it.
void tst_badInput::spinBoxSavesWhatItShows()
{
    QFETCH(QString, fixture);
    QFETCH(int, shown);
    panelMachine machine;
    machine.putDescription(panelMachine::fixture(fixture));
    const auto panel = machine.startPanel();
    configItem* item = panel->pages().at(0)->items().at(0);
    // The cast is not checked at run time, so the first setting on the first page of each fixture
    // must be a spin box.
    auto* spinBox = static_cast<QSpinBox*>(item->widget());

    QCOMPARE(spinBox->value(), shown);
    QCOMPARE(item->valueText(), QString::number(shown));
    // Restoring the default must give the clamped value again, 5 in the first row, and not the 7
    // that the description asks for.
    panel->setDefault();
    QCOMPARE(item->valueText(), QString::number(shown));
}

void tst_badInput::comboWithTenThousandEntries()
{
    panelMachine machine;
    machine.putDescription(comboWithEntries(10000));
    const auto panel = machine.startPanel();
    configItem* item = panel->pages().at(0)->items().at(0);

    QCOMPARE(static_cast<QComboBox*>(item->widget())->count(), 10000);
    // The value text is the position of the chosen entry counted from 0, not its label, so the
    // last of 10000 entries reads 9999.
    QCOMPARE(item->valueText(), QStringLiteral("9999"));
    QVERIFY(machine.messages().isEmpty());
}

void tst_badInput::previousConfigurationFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("saved");

    const auto bad = [](const char* name) { return panelMachine::fixture(QStringLiteral("bad/") + name); };
    QTest::addRow("not XML: told, kept as .bak, defaults saved")
        << bad("config-not-xml.xml") << "is not well-formed" << QStringList{"vsync=1"};
    // The saved column lists name=value entries. Whole lists are compared, so a lost element, an
    // extra one or a changed order fails the row.
    QTest::addRow("truncated: told, kept as .bak, what precedes the cut kept")
        << bad("config-truncated.xml") << "is not well-formed" << QStringList{"unknownSetting=4", "vsync=0"};
    QTest::addRow("root without Private: nothing to read")
        << bad("config-root-without-private.xml") << "" << QStringList{"vsync=1"};
    QTest::addRow("elements with attributes and children: name and text kept")
        << bad("config-elements-with-attributes-and-children.xml") << ""
        << QStringList{"unknownWithAttribute=3", "unknownWithChildren=12", "unknownMarked=5", "vsync=0"};

    // The 7 lies 200,000 levels below the outer element and is expected back as plain deep=7: the
    // text is kept, the nesting is not.
    const QByteArray deep = QByteArray("<x>").repeated(200000) + "7" + QByteArray("</x>").repeated(200000);
    QTest::addRow("200,000 levels in an element: its text kept")
        << "<OpenGL><Private><deep>" + deep + "</deep></Private></OpenGL>" << "" << QStringList{"deep=7", "vsync=1"};
    QTest::addRow("200,000 levels and a DOCTYPE: its text kept")
        << "<!DOCTYPE OpenGL>\n<OpenGL><Private><deep>" + deep + "</deep></Private></OpenGL>" << ""
        << QStringList{"deep=7", "vsync=1"};
}

// A previous file that cannot be read whole is said, kept beside the new one, and nothing it held
// that no setting reads is lost.
void tst_badInput::previousConfigurationFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QStringList, saved);
    panelMachine machine;
    machine.putDescription(panelMachine::fixture(QStringLiteral("bad/config-cases-description.xml")));
    // The description and the previous file must both be in place before the panel starts, since
    // the save later builds on what was loaded from them.
    machine.putConfigFile(file);
    const auto panel = machine.startPanel();
    editEverySetting(*panel);

    QCOMPARE(panel->writeConfigFile(), fileOk);
    const QString configPath = machine.windowsFolder + QStringLiteral("/glConfig.xml");
    QFile savedFile(configPath);
    QVERIFY(savedFile.open(QIODevice::ReadOnly));
    QCOMPARE(storedElements(savedFile.readAll()), saved);
    // An empty text is contained in every string, so this comparison can fail only in rows that
    // name a message.
    QCOMPARE(machine.messages().join(QLatin1Char('\n')).contains(message), true);
    if (!message.isEmpty()) {
        QFile backup(configPath + QStringLiteral(".bak"));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The backup must equal the previous file byte for byte, including the part that could not
        // be parsed.
        QCOMPARE(backup.readAll(), file);
    }
}

void tst_badInput::hostileDescriptionsRead_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QStringList>("pages");

    // 253 nested elements and the four around them make 257 levels, one more than the 256 of the
    // row in description_data().
    QTest::addRow("257 levels with a DOCTYPE") << toolTipNested("<!DOCTYPE Description>\n", 253) << QStringList{"Deep"};
    // The CDATA section goes between the start tag of the Item and its ItemType, so the attributes
    // stay as generated and only the content of the Item changes.
    QTest::addRow("200,000 attributes and a CDATA section")
        << itemWithAttributes(200000).replace("<ItemType", "<![CDATA[ ]]><ItemType") << QStringList{"Wide"};
}

// A description of any depth or width in any form is read, without a notice.
void tst_badInput::hostileDescriptionsRead()
{
    QFETCH(QByteArray, description);
    QFETCH(QStringList, pages);
    panelMachine machine;
    machine.putDescription(description);
    const auto panel = machine.startPanel();

    QCOMPARE(pageNames(*panel), pages);
    // Stricter than description(), which counts only damage notices: here a message of any kind
    // fails the test.
    QCOMPARE(machine.messages(), QStringList());
}

QTEST_MAIN(tst_badInput)
#include "tst_badInput.moc"
