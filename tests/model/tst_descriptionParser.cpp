
/*
 * Checks what parseDescription makes of XML text: settings, pages with their arrangement, notes,
 * skipped Items and messages. Helpers flatten the nested results into short strings, so that a
 * whole tree or page is compared in one step and a failure can show both sides. Small inline texts
 * pin down single rules, while one long generated text is compared page by page with the same page
 * read alone. That last test depends on its order: the single page is read first, then the random
 * names are seeded, then the long text is read, and the same seed later replays the drawn names.
 */
#include "model/descriptionParser.h"
#include "model/randomName.h"

#include <QFile>
#include <QTest>

namespace {
// Leaves the use of parseDescription at its default, under which the arrangement is built too.
// Tests that need another use call the parser directly.
descriptionData parsed(const QString& xml) { return parseDescription(xml.toUtf8()); }

descriptionData parsedFixture(const QString& fileName)
{
    // TEST_DATA_DIR has to be a macro giving a string literal, since it is joined to the "/" at
    // compile time.
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + fileName);
    // qFatal ends the whole run, so a missing fixture cannot pass for an empty description.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(fileName));
    return parsed(QString::fromUtf8(file.readAll()));
}

// The arrangement as text: s<setting>, b<bit>, G"title"v[...], L[...] ("v" for vertical); settings
// counted from `firstSetting`.
QString shape(const layoutNode& node, int firstSetting = 0)
{
    QString text;
    for (const layoutNode& child : node.children) {
        switch (child.kind) {
        case layoutNode::nodeKind::setting:
            // Setting indices run on over the whole description. On a page whose first setting is
            // 39, index 41 is written as s2, so equal pages give equal text wherever they stand.
            text += QStringLiteral("s%1 ").arg(child.index - firstSetting);
            break;
        case layoutNode::nodeKind::bit:
            // Bit indices count within their own setting and are therefore written unshifted.
            text += QStringLiteral("b%1 ").arg(child.index);
            break;
        case layoutNode::nodeKind::group:
            // The children go through shape again with the same first setting. Trimming drops the
            // space after the last child, so a group without children reads G"g"[]. Handing all
            // three texts to one arg call keeps a %2 or %3 inside a title from being filled in.
            text += QStringLiteral("G\"%1\"%2[%3] ").arg(child.title, child.vertical ? "v" : "", shape(child, firstSetting).trimmed());
            break;
        case layoutNode::nodeKind::layout:
            text += QStringLiteral("L%1[%2] ").arg(child.vertical ? "v" : "", shape(child, firstSetting).trimmed());
            break;
        }
    }
    return text.trimmed();
}

// The notes as text, one a line: kind, where, the setting, text and number.
QString notesText(const descriptionData& data)
{
    // Positions and indices are written unshifted, which suits comparing two readings of the same
    // XML. A + after the setting index marks a note whose ofSetting is false.
    QString text;
    for (const descriptionNote& note : data.notes)
        text += QStringLiteral("%1 %2:%3 s%4%5 %6 %7\n")
                    .arg(int(note.kind))
                    .arg(note.where.line)
                    .arg(note.where.column)
                    .arg(note.settingIndex)
                    .arg(note.ofSetting ? "" : "+")
                    .arg(note.text)
                    .arg(note.number);
    return text;
}

// What a page holds as text, with its settings, notes and skipped Items counted from the page's
// first and its lines from `firstLine`. A setting named "Unnamed" has a drawn name, left out.
QString pageText(const descriptionData& data, int page, int firstSetting, int firstNote, int noteCount,
                 int firstSkipped, int firstLine)
{
    QStringList lines;
    const pageDescription& described = data.pages.at(page);
    lines << described.name << shape(described.layout, firstSetting);
    // The page holds indices into data.settings, the one list shared by the pages, so each index
    // is looked up there and shifted only when written.
    for (const int index : described.settings) {
        const settingDescription& s = data.settings.at(std::size_t(index));
        // The tool tip is blanked along with the mangled name, because without a ToolTip element
        // it repeats that name.
        const bool drawn = s.name == QStringLiteral("Unnamed");
        QStringList bits;
        for (const bitDescription& bit : s.bitItems)
            bits << QStringLiteral("%1/%2/%3/%4").arg(bit.label, bit.toolTip).arg(bit.position).arg(bit.enabled);
        for (const auto& [box, state] : s.startStates)
            bits << QStringLiteral("start %1=%2").arg(box).arg(state);
        // Only the line is shifted, not the column: a repeated page begins at the start of a line,
        // so its settings keep their columns.
        lines << QStringList{QString::number(index - firstSetting), QString::number(int(s.kind)),
                             QStringLiteral("%1:%2").arg(s.position.line - firstLine).arg(s.position.column), s.name,
                             s.genName, drawn ? QString() : s.mangledName, drawn ? QString() : s.toolTip,
                             s.registryKey, QString::number(s.registryType), s.choices.join(u'|'),
                             QStringLiteral("%1 %2..%3 %4").arg(s.defaultIndex).arg(s.minimum).arg(s.maximum).arg(s.defaultNumber),
                             s.format, s.defaultText, QString::number(s.defaultState), QString::number(s.enabled),
                             bits.join(u','), shape(s.bitLayout)}
                     .join(u';');
    }
    // The range comes from the caller, which relies on every page giving the same number of notes.
    for (int n = firstNote; n < firstNote + noteCount; ++n) {
        const descriptionNote& note = data.notes.at(std::size_t(n));
        // For a skipped Item the number runs on over the whole description and is shifted like an
        // index. For the other kinds it is compared as it stands.
        const int number = note.kind == descriptionNote::noteKind::skippedItem ? note.number - firstSkipped : note.number;
        // A firstUse line of 0 stays 0. Shifted, it would become a different negative number on
        // each later page, and equal pages would no longer give equal text.
        lines << QStringLiteral("note %1 %2:%3 s%4%5 %6 %7 first %8:%9")
                     .arg(int(note.kind))
                     .arg(note.where.line - firstLine)
                     .arg(note.where.column)
                     .arg(note.settingIndex - firstSetting)
                     .arg(note.ofSetting ? "" : "+")
                     .arg(note.text)
                     .arg(number)
                     .arg(note.firstUse.line == 0 ? 0 : note.firstUse.line - firstLine)
                     .arg(note.firstUse.column);
    }
    return lines.join(u'\n');
}

// Builds one page with the Item "deep" inside the given number of nested Groups and the Item
// "after" behind them. With 2 levels that is two opening tags, deep, two closing tags, after.
QString nested(int levels)
{
    QString xml = QStringLiteral("<D><Tab>");
    for (int i = 0; i < levels; ++i)
        xml += QStringLiteral("<Group>");
    xml += QStringLiteral("<Item MangledName=\"deep\"><ItemType Type=\"CheckBox\"/></Item>");
    for (int i = 0; i < levels; ++i)
        xml += QStringLiteral("</Group>");
    return xml + QStringLiteral("<Item MangledName=\"after\"><ItemType Type=\"CheckBox\"/></Item></Tab></D>");
}
}  // namespace

// The description read into plain data: the one walk of pages and bit fields, and its messages.
class tst_descriptionParser : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slots in this order. One ending in _data fills a table first, and the slot
    // of the same name without the ending then runs once for each row.
    void arrangement_data();
    void arrangement();
    void nestingLimit();
    void messagesInDocumentOrder();
    void settingFields();
    void preferences();
    void largeDescriptionReadAsItsPages_data();
    void largeDescriptionReadAsItsPages();
};

void tst_descriptionParser::arrangement_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("pageShape");
    QTest::addColumn<QString>("bitShape");  // of the first setting, when it is a bit field

    const QString item = QStringLiteral("<Item><ItemType Type=\"CheckBox\"/></Item>");
    QTest::addRow("items in document order, depth first")
        << "<D><Tab>" + item + "<Group Name=\"g\" Orientation=\"Vert\">" + item + item + "</Group>" + item + "</Tab></D>"
        << R"(s0 G"g"v[s1 s2] s3)" << "";
    // The Item inside the Layout takes no index, so the one behind it is s0 and not s1.
    QTest::addRow("a Layout inside a Group is left out with its items")
        << "<D><Tab><Group Name=\"g\"><Layout>" + item + "</Layout>" + item + "</Group></Tab></D>" << R"(G"g"[s0])" << "";
    // The orientation is compared with its case: "Vert" gives Lv, "vert" a plain L. The Depend
    // element leaves no trace in the arrangement.
    QTest::addRow("Layout orientation, lower-case vert is a row")
        << "<D><Tab><Layout Orientation=\"Vert\">" + item + "</Layout><Layout Orientation=\"vert\">" + item
               + "</Layout><Depend/></Tab></D>"
        << "Lv[s0] L[s1]" << "";
    // The Layout inside the Group is dropped here as well, together with its box. The boxes kept
    // are therefore numbered 0, 1 and 2, the last being the one with Position 2.
    QTest::addRow("bit field in element mode")
        << R"(<D><Tab><Item><ItemType Type="Bits"><BitItem Position="1"/><Group Name="h"><BitItem/><Layout><BitItem/></Layout></Group><Layout Orientation="Vert"><BitItem Position="2"/></Layout></ItemType></Item></Tab></D>)"
        << "s0" << R"(b0 G"h"[b1] Lv[b2])";
    // Number alone decides the boxes: 3 gives b0 b1 b2, and the Group around the BitItem does not
    // show.
    QTest::addRow("bit field in numbered mode: one row, highest bit first")
        << R"(<D><Tab><Item><ItemType Type="Bits" Number="3"><Group><BitItem/></Group></ItemType></Item></Tab></D>)"
        << "s0" << "b0 b1 b2";
}

void tst_descriptionParser::arrangement()
{
    QFETCH(QString, xml);
    QFETCH(QString, pageShape);
    QFETCH(QString, bitShape);

    const descriptionData data = parsed(xml);
    QCOMPARE(shape(data.pages.at(0).layout), pageShape);
    // An empty bitShape means that the row makes no claim about bit fields; most of its settings
    // are check boxes.
    if (!bitShape.isEmpty())
        QCOMPARE(shape(data.settings.at(0).bitLayout), bitShape);

    // Read for the settings alone, the walk finds the same settings, boxes and notes, and builds
    // no arrangement.
    const descriptionData settingsOnly = parseDescription(xml.toUtf8(), descriptionUse::settingsOnly);
    // Equal index lists show that skipping the arrangement does not renumber the settings.
    QCOMPARE(settingsOnly.pages.at(0).settings, data.pages.at(0).settings);
    QVERIFY(settingsOnly.pages.at(0).layout.children.empty());
    QCOMPARE(settingsOnly.settings.size(), data.settings.size());
    // Sizes were compared just above, so one index serves both lists.
    for (std::size_t setting = 0; setting < data.settings.size(); ++setting) {
        QCOMPARE(settingsOnly.settings[setting].kind, data.settings[setting].kind);
        QCOMPARE(settingsOnly.settings[setting].bitItems.size(), data.settings[setting].bitItems.size());
        // The arrangement inside a bit field is left out as well, not only that of the page.
        QVERIFY(settingsOnly.settings[setting].bitLayout.children.empty());
    }
    QCOMPARE(notesText(settingsOnly), notesText(data));
}

void tst_descriptionParser::nestingLimit()
{
    // Of 5000 nested Groups the innermost Item is dropped, yet reading goes on behind them, so
    // "after" is the one setting left. At 64 levels both Items are still read; the exact limit
    // between the two is not fixed here.
    const descriptionData deep = parsed(nested(5000));
    QCOMPARE(deep.settings.size(), std::size_t(1));
    QCOMPARE(deep.settings.at(0).mangledName, QStringLiteral("after"));
    QCOMPARE(parsed(nested(64)).settings.size(), std::size_t(2));
}

void tst_descriptionParser::messagesInDocumentOrder()
{
    // Type names are compared with their case, so "spinbox" is unknown while "SpinBox" is read and
    // reports its missing Min before its missing Max. An Item without an ItemType is reported as
    // type Error. The second Item has no name, and its messages name none.
    const descriptionData data = parsed(QStringLiteral(
        R"(<D><Tab><Item Name="A"><ItemType Type="spinbox"/></Item><Item><ItemType Type="SpinBox"/></Item></Tab>)"
        R"(<Tab><Item Name="C"/></Tab></D>)"));
    QCOMPARE(data.messages, QStringList({"Unknown type spinbox in A", "Missing Min value for SpinBox",
                                         "Missing Max value for SpinBox", "Unknown type Error in C"}));
    // An Item of unknown type takes no index. The SpinBox behind it is therefore setting 0, and
    // the second page stays empty.
    QCOMPARE(data.pages.at(0).settings, QList<int>{0});
    QVERIFY(data.pages.at(1).settings.isEmpty());
}

void tst_descriptionParser::settingFields()
{
    const descriptionData data = parsedFixture(QStringLiteral("save-every-kind.xml"));
    // Without this check an empty reading would pass, as the loop below would have nothing to
    // test.
    QVERIFY(!data.settings.empty());
    for (const settingDescription& setting : data.settings) {
        QVERIFY(setting.kind != editorKind::unknown);
        QVERIFY(!setting.mangledName.contains(QLatin1Char(' ')));
    }

    // Fog carries values that have to be normalised: spaces around the type, spaces inside the
    // mangled name, and a Max without a Min. Plain leaves out the mangled name and the tool tip,
    // so that the fallbacks show.
    const descriptionData named = parsed(QStringLiteral(
        R"(<D><Tab Name="Anti Aliasing"><Item Name="Fog" GenName="fogGen" MangledName="a b c" RegistryKey="Fog" RegistryType="REG_BINARY" Enabled="N"><ItemType Type=" LineEdit " Format="Int" Max="9"><ToolTip>tip</ToolTip></ItemType></Item>)"
        R"(<Item Name="Plain" RegistryType="REG_SZ"><ItemType Type="BitItem"/></Item></Tab></D>)"));
    const settingDescription& fog = named.settings.at(0);
    QCOMPARE(fog.kind, editorKind::lineEdit);
    QCOMPARE(fog.mangledName, QStringLiteral("abc"));
    // sourceName prefers GenName. The page checked at the end of this test has none and gives its
    // Name instead.
    QCOMPARE(fog.sourceName(), QStringLiteral("fogGen"));
    QCOMPARE(fog.registryType, 3);
    QCOMPARE(fog.toolTip, QStringLiteral("tip"));
    QVERIFY(!fog.enabled);
    QCOMPARE(fog.typeName(), QStringLiteral("Int"));
    QVERIFY(!fog.hasValidatorTop);  // Max counts only together with Min
    const settingDescription& plain = named.settings.at(1);
    QCOMPARE(plain.kind, editorKind::checkBox);
    // REG_BINARY above reads as 3, its Windows number. REG_SZ is not taken over and comes out as
    // 4, the number of REG_DWORD.
    QCOMPARE(plain.registryType, 4);
    // A missing mangled name is drawn at random, so only its form can be checked: ten characters,
    // the first a letter.
    QCOMPARE(plain.mangledName.size(), 10);
    QVERIFY(plain.mangledName.at(0).isLetter());
    QCOMPARE(plain.toolTip, plain.mangledName);
    QCOMPARE(named.pages.at(0).sourceName(), QStringLiteral("Anti Aliasing"));
}

void tst_descriptionParser::preferences()
{
    // "800px" is not a number, so the width falls back to 600, while the negative X is kept. Only
    // the first Preferences element and its first SysPath count: the Height of 1 in the second
    // element leaves the height at 600.
    const descriptionData data = parsed(QStringLiteral(
        R"(<D><Preferences Width="800px" X="-20"><SysPath>C:\Cfg\</SysPath><SysPath>D:\</SysPath></Preferences><Preferences Height="1"/></D>)"));
    QCOMPARE(data.preferences.width, 600);
    QCOMPARE(data.preferences.height, 600);
    QCOMPARE(data.preferences.x, -20);
    QCOMPARE(data.preferences.sysPath, QStringLiteral("C:\\Cfg\\"));
    // Without Preferences the path is null, which is stricter than empty.
    QVERIFY(parsed(QStringLiteral("<D/>")).preferences.sysPath.isNull());
}

void tst_descriptionParser::largeDescriptionReadAsItsPages_data()
{
    // Both uses go through the long text, since leaving out the arrangement must not change how
    // the pages are joined.
    QTest::addColumn<descriptionUse>("use");
    QTest::addRow("panel") << descriptionUse::panel;
    QTest::addRow("settings only") << descriptionUse::settingsOnly;
}

// A description large enough to be read in runs of pages on several threads reads each of its
// pages as a description of that page alone reads it: settings, arrangement, notes, skipped Items
// and messages, each counted on from the pages before. Names are drawn in document order.
void tst_descriptionParser::largeDescriptionReadAsItsPages()
{
    QFETCH(descriptionUse, use);
    // The page mixes Items that read cleanly with ones that are skipped or reported, such as a
    // Layout inside a Group, the unknown type Dial and a SpinBox without Min. Each line ends in a
    // newline, so copies can be put one after another with whole lines between them.
    QString page = QStringLiteral(
        "<Tab Name=\"Page\" GenName=\"page\">\n"
        "  <Group Name=\"Group\" Orientation=\"Vert\">\n"
        "    <Item Name=\"Check\" MangledName=\"check\" GenName=\"checkGen\" RegistryKey=\"OGL_Check\"><ItemType Type=\"CheckBox\"><Value Default=\"1\">1</Value></ItemType></Item>\n"
        "    <Item Name=\"Combo\" MangledName=\"combo\"><ItemType Type=\"ComboBox\"><Value>a</Value><Value Default=\"1\">b</Value><ToolTip>Tip</ToolTip></ItemType></Item>\n"
        "    <Layout><Item Name=\"Hidden\" MangledName=\"hidden\"><ItemType Type=\"CheckBox\"/></Item></Layout>\n"
        "    <Item Name=\"Spaced\" MangledName=\"spaced name\"><ItemType Type=\"LineEdit\" Format=\"int\" Min=\"1\" Max=\"5\"><Value>7</Value></ItemType></Item>\n"
        "  </Group>\n"
        "  <Item Name=\"Unnamed\"><ItemType Type=\"CheckBox\"/></Item>\n"
        "  <Item Name=\"Odd\" MangledName=\"odd\"><ItemType Type=\"Dial\"/></Item>\n"
        "  <Item Name=\"Spin\" MangledName=\"spin\"><ItemType Type=\"SpinBox\" Max=\"9\"><Value Default=\"1\">12</Value></ItemType></Item>\n"
        "  <Item Name=\"Bits\" MangledName=\"bits\"><ItemType Type=\"Bits\"><BitItem Position=\"1\" Name=\"one\"/><Layout><BitItem Position=\"1\"/></Layout><BitItem Position=\"40\"/></ItemType></Item>\n"
        "  <Item Name=\"Numbered\" MangledName=\"numbered\"><ItemType Type=\"Bits\" Number=\"4\" Prefix=\"bit\"><BitItem Position=\"2\"><Value>1</Value></BitItem></ItemType></Item>\n"
        "  <Depend/>\n");
    // The fillers raise the page from 7 settings to 39, which makes the text long enough without
    // more pages. Both %1 in the text are replaced by the one arg call.
    for (int filler = 0; filler < 32; ++filler)
        page += QStringLiteral("  <Item Name=\"Filler %1\" MangledName=\"filler%1\"><ItemType Type=\"CheckBox\"/></Item>\n").arg(filler);
    page += QStringLiteral("</Tab>\n");
    // The page has 46 lines, so everything on page 2, counted from 0, stands 92 lines further down
    // than on page 0.
    const int linesPerPage = int(page.count(u'\n'));
    constexpr int pages = 860;
    const QString head = QStringLiteral("<D>\n");
    // Read before the seeding, because its unnamed Item draws a name too. Read afterwards, it
    // would use up the first name of the sequence and the replay at the end would be off by one.
    const descriptionData alone = parseDescription((head + page + QStringLiteral("</D>")).toUtf8(), use);
    constexpr unsigned seed = 7;
    seedRandomNames(seed);
    const descriptionData whole = parseDescription((head + page.repeated(pages) + QStringLiteral("</D>")).toUtf8(), use);

    const int settingsPerPage = int(alone.settings.size());
    const int notesPerPage = int(alone.notes.size());
    const int skippedPerPage = int(alone.skippedItems.size());
    // Guards the size of the text: 39 settings on 860 pages make 33540, above the 32768 asked for.
    // With 38 a page it would be 32680 and fail here.
    QVERIFY(settingsPerPage * pages >= 4 * 8192);
    QCOMPARE(whole.pages.size(), std::size_t(pages));
    QCOMPARE(whole.settings.size(), alone.settings.size() * pages);
    QCOMPARE(whole.notes.size(), alone.notes.size() * pages);
    QCOMPARE(whole.skippedItems.size(), alone.skippedItems.size() * pages);
    QCOMPARE(whole.messages.size(), alone.messages.size() * pages);
    // The single page stands behind the same head line as page 0 of the long text, so both count
    // their lines from 0.
    const QString expected = pageText(alone, 0, 0, 0, notesPerPage, 0, 0);
    for (int at = 0; at < pages; ++at) {
        // Each offset is the page number times what one page gives. For page 2 the settings start
        // at 78 and the lines at 92.
        const QString read = pageText(whole, at, at * settingsPerPage, at * notesPerPage, notesPerPage,
                                      at * skippedPerPage, at * linesPerPage);
        // Compared by hand so that the failure can name the page and print both texts in full.
        if (read != expected)
            QFAIL(qPrintable(QStringLiteral("page %1 reads otherwise:\n%2\nalone:\n%3").arg(at).arg(read, expected)));
        for (int skipped = 0; skipped < skippedPerPage; ++skipped) {
            const skippedItem& item = whole.skippedItems.at(std::size_t(at * skippedPerPage + skipped));
            QCOMPARE(item.name, alone.skippedItems.at(std::size_t(skipped)).name);
            QCOMPARE(item.where.line, alone.skippedItems.at(std::size_t(skipped)).where.line + at * linesPerPage);
        }
        // The messages of this page hold no line or index, so they must be equal word for word
        // without any shift.
        QCOMPARE(whole.messages.mid(at * alone.messages.size(), alone.messages.size()), alone.messages);
    }
    // The names drawn are the sequence the seed gives, in document order.
    seedRandomNames(seed);
    // Each page has one unnamed setting, so 860 names are replayed. randomName may be called for
    // those settings alone; one call more would shift the rest of the sequence.
    for (const settingDescription& setting : whole.settings) {
        if (setting.name != QStringLiteral("Unnamed"))
            continue;
        QCOMPARE(setting.mangledName, randomName(10));
        QCOMPARE(setting.toolTip, setting.mangledName);
    }
}

// Gives the program a main without a GUI application. The .moc include has to follow because the
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_descriptionParser)
#include "tst_descriptionParser.moc"
