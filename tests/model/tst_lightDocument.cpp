/*
 * Checks that lightDocument reads XML into the same tree as QDomDocument, which serves as the
 * reference. A table of small documents, followed by the XML files and fuzz seeds on disk, goes
 * through one comparison: QDomDocument reads the bytes, then lightDocument, then plainXmlReader on
 * its own. A row says whether lightDocument must refuse the bytes and whether the plain reader
 * must take them, so a change in which reader handles a construct shows up as well as a change in
 * the tree. A second test nests elements 200,000 deep and compares only the joined text.
 */
#include "lightTreeComparison.h"

#include "model/lightDocument.h"
#include "model/lightNode.h"
#include "model/plainXmlReader.h"
#include "model/xmlReadLimits.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QStringDecoder>
#include <QTest>

namespace {
// The bytes before the first that is not part of a UTF-8 character, told by Qt's own decoder.
qsizetype utf8PrefixLength(const QByteArray& bytes)
{
    // The decoder keeps its state between calls, so a character whose bytes arrive one at a time
    // is still put together.
    QStringDecoder decoder(QStringConverter::Utf8);
    qsizetype characterEnd = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        // The conversion to QString is what runs the decoding, so it has to happen before
        // hasError() is asked.
        const QString decoded = decoder.decode(bytes.mid(at, 1));
        if (decoder.hasError())
            break;
        // The first bytes of a longer character decode to nothing, so the end moves only once a
        // character is complete. For "a\xe2\x82" it becomes 1 after the "a" and stays there, which
        // leaves the unfinished character out.
        if (!decoded.isEmpty())
            characterEnd = at + 1;
    }
    return characterEnd;
}

// Adds one row for each matching file, subfolders included. All files of a folder share the same
// `plain` expectation, so use -1 for a folder that mixes plain and other documents. The three
// columns must exist before the call.
void addFilesOf(const QString& folder, const QStringList& nameFilters, int plain)
{
    QDirIterator files(folder, nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        // An unreadable file ends the run at once, because skipping it would silently drop a row.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        const QByteArray bytes = file.readAll();
        // QDomDocument alone reads a document type and its entities, and what is not plain and has a
        // tag of more attributes than QXmlStreamReader checks in good time.
        lightDocument plainDocument;
        // The plain reader is tried only when some tag has too many attributes, since such a file
        // is still supported if that reader takes it. The document type is searched for as bare
        // text, so a file that has it inside a comment is expected to be refused too.
        const bool unsupported = bytes.contains("<!DOCTYPE")
            || (lineWithTooManyAttributes(bytes) > 0 && !plainXmlReader(plainDocument).read(bytes));
        // The path relative to the folder names the row, so files of the same name in different
        // subfolders can be told apart.
        QTest::addRow("%s", qPrintable(QDir(folder).relativeFilePath(path))) << bytes << unsupported << plain;
    }
}
}  // namespace

class tst_lightDocument : public QObject {
    Q_OBJECT

private slots:
    // The light tree holds what QDomDocument holds for every kind of node and text, whole or cut off,
    // whether plainXmlReader or QXmlStreamReader read it; the plain reader takes no faulty document.
    void sameTreeAsDom_data();
    void sameTreeAsDom();
    void textOfDeepNesting_data();
    void textOfDeepNesting();
};

void tst_lightDocument::sameTreeAsDom_data()
{
    // Every row below streams its values in the order of these columns: the bytes, whether
    // lightDocument refuses them, and which reader takes them.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("unsupported");
    // Whether plainXmlReader reads it itself: 1 yes, 0 no (QXmlStreamReader does), -1 either.
    QTest::addColumn<int>("plain");
    QTest::addRow("empty file") << QByteArray() << false << 0;
    QTest::addRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>") << false << 0;
    QTest::addRow("declaration forms") << QByteArray("<?xml version='1.0' standalone = \"yes\" ?>\n<D/>\n") << false << 1;
    QTest::addRow("declared version 1.1") << QByteArray("<?xml version=\"1.1\"?><D/>") << false << 0;
    QTest::addRow("white space between elements")
        << QByteArray("<D>\n  <Tab Name=\"T\">\n    <Item/>\t\r\n  </Tab>  </D>") << false << 1;
    QTest::addRow("empty and absent attributes") << QByteArray("<D><Item Name=\"\" GenName='x'/></D>") << false << 1;
    QTest::addRow("spaces around attributes") << QByteArray("<D a = 'x\"' b=\"y'\" ><E  /></D >") << false << 1;
    QTest::addRow("attribute with white space") << QByteArray("<D A=\" a\tb\r\nc\rd\ne  f &amp;&lt;&gt;&quot;&apos; \"/>")
                                               << false << 1;
    QTest::addRow("decoded and plain values mixed")
        << QByteArray("<D a=\"x&amp;y\" b=\"plain\" c=\"1\t2\"><V d=\"\" e=\"&lt;\">p&amp;q</V><V>plain</V><V>a\r\nb</V>"
                      "<W f=\"last &gt; \"/></D>")
        << false << 1;
    // The named entities alone stay plain, as the row "attribute with white space" shows; the
    // numeric references &#9; and &#x41; are what send this one to QXmlStreamReader.
    QTest::addRow("attribute with character references")
        << QByteArray("<D A=\" a &#9; &#x41; &lt;&gt;&quot;&apos; \"/>") << false << 0;
    QTest::addRow("text after a line break") << QByteArray("<D><V>\r\n  a\r\n</V><V>\r\n</V><V>\r</V></D>") << false << 1;
    QTest::addRow("text with entities and line breaks")
        << QByteArray("<D><V> 1 </V><V>&amp;</V><V> &amp; </V><V>a&lt;b\r\nc\rd</V><V>]]&gt;</V><V>a>b</V></D>") << false
        << 1;
    QTest::addRow("text with character references")
        << QByteArray("<D><V> 1 </V><V>&amp;</V><V> &amp; </V><V>&#32;</V><V>a&#10;b\r\nc</V></D>") << false << 0;
    QTest::addRow("white space as references") << QByteArray("<D><V>&#32;&#9;</V><V>&#160;</V><V> &#160;x</V></D>")
                                               << false << 0;
    // The same U+00A0 as in the row before, but written as bytes instead of a reference, which
    // keeps the document plain.
    QTest::addRow("non-breaking space") << QByteArray("<D><V>\xc2\xa0</V><V>\xc2\xa0x</V></D>") << false << 1;
    QTest::addRow("cdata") << QByteArray("<D><V><![CDATA[<x>]]></V><V><![CDATA[ ]]></V><V>a<![CDATA[b]]>c</V></D>")
                           << false << 0;
    QTest::addRow("comments") << QByteArray("<!--a-->\n<D><!-- c --><Item><!--x--><ItemType/></Item></D><!--z-->\n")
                              << false << 1;
    // Unlike the comments of the row before, processing instructions are not read plainly.
    QTest::addRow("comments and instructions")
        << QByteArray("<!--a--><?pi x?><D><!-- c --><?BitItem d?><Item><?t?><ItemType/></Item></D><!--z-->") << false
        << 0;
    QTest::addRow("nested text") << QByteArray("<D><T>a<b>b<c>c</c></b><!--x-->d</T><E></E></D>") << false << 1;
    QTest::addRow("prefixed names") << QByteArray("<a:D b:c=\"1\"><a:Item/></a:D>") << false << 0;
    QTest::addRow("non-ASCII text") << QByteArray("<D N=\"\xc3\xa9\">\xe2\x82\xac\xf0\x9f\x98\x80</D>") << false << 1;
    QTest::addRow("non-ASCII values and texts")
        << QByteArray("<D a=\"\xc3\xa9 \xf0\x9f\x98\x80\" b='\xe2\x82\xac&amp;\xc3\xa9'><V>\xc3\xa9&lt;\xf0\x9f\x98\x80</V><!--\xc3\xa9--></D>")
        << false << 1;
    QTest::addRow("not UTF-8 in a value") << QByteArray("<D a=\"\xff\"/>") << false << 0;
    QTest::addRow("not UTF-8 in a comment before the root") << QByteArray("<!--\xc3--><D/>") << false << 0;
    QTest::addRow("UTF-8 cut off in text") << QByteArray("<D>a\xe2\x82</D>") << false << 0;
    QTest::addRow("U+FFFF in a value") << QByteArray("<D a=\"x\xef\xbf\xbf\"/>") << false << 0;
    QTest::addRow("U+FFFE in a comment") << QByteArray("<D><!--\xef\xbf\xbe--></D>") << false << 0;
    // The longest text read plainly counts UTF-16 characters, not bytes.
    QTest::addRow("longest plain text beyond ASCII")
        << QByteArray("<D><V>" + QByteArray("\xc3\xa9").repeated(4096) + "</V></D>") << false << 1;
    // Each \xc3\xa9 is two bytes but one UTF-16 character: 4096 of them, 8192 bytes, are still
    // read plainly, and one more is not.
    QTest::addRow("text too long to read plainly")
        << QByteArray("<D><V>" + QByteArray("\xc3\xa9").repeated(4097) + "</V></D>") << false << 0;
    QTest::addRow("byte order mark") << QByteArray("\xef\xbb\xbf<D/>") << false << 0;
    QTest::addRow("latin-1 declared") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><D N=\"\xe9\"/>")
                                      << false << 0;
    // A cut does not make a document unsupported. The outcome must agree with QDomDocument's
    // verdict, and whatever was read before the cut is still compared.
    QTest::addRow("cut off in a tag") << QByteArray("<D><Tab Name=\"T\"><Item Name=\"a\"><ItemType Ty") << false << 0;
    QTest::addRow("cut off in text") << QByteArray("<D><Tab><Item><ItemType Type=\"LineEdit\"><Value>ab") << false << 0;
    QTest::addRow("root not closed") << QByteArray("<D><E></E>") << false << 0;
    QTest::addRow("mismatched end") << QByteArray("<D><Tab><Item>x</Tab></D>") << false << 0;
    QTest::addRow("duplicate attribute") << QByteArray("<D><Tab N=\"1\"/><Tab N=\"1\" N=\"2\"/></D>") << false << 0;
    QTest::addRow("attributes without space") << QByteArray("<D a=\"1\"b=\"2\"/>") << false << 0;
    QTest::addRow("less-than in an attribute") << QByteArray("<D a=\"<\"/>") << false << 0;
    QTest::addRow("double hyphen in a comment") << QByteArray("<D><!-- a -- b --></D>") << false << 0;
    QTest::addRow("comment ending in a hyphen") << QByteArray("<D><!-- a ---></D>") << false << 0;
    QTest::addRow("cdata end in text") << QByteArray("<D>a]]>b</D>") << false << 0;
    QTest::addRow("text after the root") << QByteArray("<D><Tab/></D>x") << false << 0;
    QTest::addRow("second root") << QByteArray("<D><Tab/></D><E/>") << false << 0;
    QTest::addRow("bad character") << QByteArray("<D><Tab N=\"\x01\"/></D>") << false << 0;
    QTest::addRow("bad character in text") << QByteArray("<D>\x02</D>") << false << 0;
    QTest::addRow("noncharacter") << QByteArray("<D>\xef\xbf\xbe</D>") << false << 0;
    QTest::addRow("bad UTF-8") << QByteArray("<D><Tab N=\"\xff\xfe\"/><Tab/></D>") << false << 0;
    QTest::addRow("undeclared entity") << QByteArray("<D><V>&nbsp;</V></D>") << false << 0;
    QTest::addRow("document type") << QByteArray("<!DOCTYPE D [<!ENTITY e \"x\">]><D><V>&e;</V></D>") << true << 0;
    QTest::addRow("namespace declaration") << QByteArray("<D xmlns=\"v\" xmlns:a=\"u\"><a:V a:b=\"1\"/></D>") << false
                                           << 0;
    QByteArray attributes;
    // The loop includes the limit itself, so the tag gets maxAttributesPerTag + 1 attributes, a0
    // onwards: one too many for QXmlStreamReader to be given.
    for (int at = 0; at <= maxAttributesPerTag; ++at)
        attributes += " a" + QByteArray::number(at) + "=\"1\"";
    QTest::addRow("a tag of many attributes, plain") << "<D" + attributes + "/>" << false << 1;
    // The repeated a0 makes the plain reader give up, and the attribute count rules out the other
    // reader, so the document is refused.
    QTest::addRow("a tag of many attributes, the last repeated")
        << "<D" + attributes + " a0=\"2\"/>" << true << 0;
    QTest::addRow("a tag of many attributes and a CDATA section")
        << "<D" + attributes + "><![CDATA[x]]></D>" << true << 0;
    // The limit holds for a single tag, not for the whole document: the same attributes spread
    // over as many V elements are read. replace() changes `attributes` itself, turning a0="1" into
    // <V a0="1"/>, so a row that needs the original list must come before this one.
    QTest::addRow("many attributes, each on a tag of its own, and a CDATA section")
        << "<D>" + attributes.replace(" a", "<V a").replace("\"1\"", "\"1\"/>") + "<![CDATA[x]]></D>" << false << 0;
    // The test data and the seeds may go to either reader, but the samples must be read plainly.
    // The seeds have no name filter, so every file in their folder becomes a row.
    addFilesOf(QStringLiteral(TEST_DATA_DIR), {QStringLiteral("*.xml")}, -1);
    addFilesOf(QStringLiteral(SAMPLES_DIR), {QStringLiteral("*.xml")}, 1);
    addFilesOf(QStringLiteral(FUZZ_SEEDS_DIR), {}, -1);
}

void tst_lightDocument::sameTreeAsDom()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, unsupported);
    QFETCH(int, plain);
    QDomDocument dom;
    // Without namespace processing the DOM keeps names such as "a:D" as written. The verdict is
    // stored here because the second setContent below reads shortened bytes and must not replace
    // it.
    const bool domWellFormed = dom.setContent(xml, false);
    // QDomDocument decodes the whole file first: a byte that is not UTF-8 leaves it nothing. The light
    // document keeps what came before that byte, as QDomDocument reads those bytes alone.
    if (!domWellFormed && dom.documentElement().isNull())
        dom.setContent(xml.left(utf8PrefixLength(xml)), false);
    lightDocument light;
    const lightDocument::outcome outcome = light.read(xml);
    if (unsupported) {
        QCOMPARE(outcome, lightDocument::outcome::unsupported);
    } else {
        // Faulty documents are compared too: both sides must agree on whether the document is well
        // formed, and on the tree that was read up to the fault.
        QVERIFY(outcome != lightDocument::outcome::unsupported);
        QCOMPARE(outcome == lightDocument::outcome::wellFormed, domWellFormed);
        QCOMPARE(lightTreeDifference(dom.documentElement(), light.documentElement()), QString());
    }

    // The plain reader runs again on a document of its own, because the outcome of light.read()
    // does not tell which reader did the work.
    lightDocument plainDocument;
    const bool readPlain = plainXmlReader(plainDocument).read(xml);
    if (plain >= 0)
        QCOMPARE(readPlain, plain == 1);
    // Whatever the row expects, a document that the plain reader accepts must be well formed and
    // give the DOM's tree.
    if (readPlain) {
        QVERIFY(domWellFormed);
        QCOMPARE(lightTreeDifference(dom.documentElement(), plainDocument.documentElement()), QString());
    }
}

// An element's text joins the texts of its descendants however deep they nest, in document order.
void tst_lightDocument::textOfDeepNesting_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("text");

    // Deep enough that handling each level with a nested function call would be likely to exhaust
    // the stack.
    const int depth = 200000;
    QTest::addRow("200,000 levels, plain")
        << "<D>a" + QByteArray("<x>").repeated(depth) + "b" + QByteArray("</x>").repeated(depth) + "c</D>" << "abc";
    // The CDATA section keeps the plain reader out, so this row covers the other way of reading.
    // The comment before the "c" must add nothing to the text.
    QTest::addRow("200,000 levels, a CDATA section inside")
        << "<D>a" + QByteArray("<x>").repeated(depth) + "<![CDATA[b]]>" + QByteArray("</x>").repeated(depth) + "<!--n-->c</D>"
        << "abc";
    // Each of the 200,000 levels adds one "b" and no element is closed, so the expected text is
    // "a" followed by 200,000 "b"s.
    QTest::addRow("200,000 levels, cut off")
        << "<D>a" + QByteArray("<x>b").repeated(depth) + "<x>" << QStringLiteral("a") + QStringLiteral("b").repeated(depth);
}

void tst_lightDocument::textOfDeepNesting()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, text);
    lightDocument light;
    // Only a refusal fails here, since the row that is cut off cannot be well formed.
    QVERIFY(light.read(xml) != lightDocument::outcome::unsupported);
    QCOMPARE(light.documentElement().text(), text);
}

QTEST_GUILESS_MAIN(tst_lightDocument)
#include "tst_lightDocument.moc"
