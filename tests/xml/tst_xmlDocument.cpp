/*
 * Holds xmlDocument against QDomDocument, and against positions and texts worked out by hand. Each
 * _data method fills a table of XML inputs, and QTest then runs the method of the same name once
 * for every row. The largest table carries no expected result: both parsers read the same bytes
 * and must agree on whether they are well-formed and on the tree. The other tests name the line,
 * column or text they expect, or ask one question in two ways and compare the answers. Documents
 * and cursors are local to a test method, so no state passes from row to row.
 */
#include "xmlTreeComparison.h"

#include "xml/xmlDocument.h"
#include "xml/xmlNode.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QStringEncoder>
#include <QTest>

namespace {
// Adds one row per file under the folder, subfolders included, to a table whose only column is a
// QByteArray, which the caller must have added before. An empty filter list lets every file name
// through. An unreadable file ends the whole run through qFatal, so a table can't silently lack a
// row.
void addFilesOf(const QString& folder, const QStringList& nameFilters)
{
    QDirIterator files(folder, nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        const QByteArray bytes = file.readAll();
        // The path relative to the folder names the row, which keeps files of the same name in
        // different subfolders apart in the output.
        QTest::addRow("%s", qPrintable(QDir(folder).relativeFilePath(path))) << bytes;
    }
}

// One description in every form a file may take: each form holds the same elements, values and texts.
void addFormsOf(const QByteArray& plain)
{
    // Must match the start of the given bytes exactly. The forms below are made by replacing this
    // string, and a replacement that finds nothing leaves the input as it was without any error.
    const QByteArray declaration("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const QString text = QString::fromUtf8(plain);
    const auto declared = [&](const char* encoding) {
        // Works on a copy, because QString::replace changes the string it is called on and text is
        // used again for each encoding.
        return QString(text).replace(QString::fromLatin1(declaration),
                                     QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(encoding)));
    };
    QTest::addRow("form: plain UTF-8") << plain;
    QTest::addRow("form: byte order mark") << QByteArray("\xef\xbb\xbf" + plain);
    // Latin-1 has no euro sign, and toLatin1 would not keep it, so U+00A4 takes its place first.
    // The text of this form therefore differs from the plain one. That does no harm, as each row
    // is compared with what QDomDocument reads from the same bytes and not with another row.
    QTest::addRow("form: ISO-8859-1 declared") << declared("ISO-8859-1").replace(QStringLiteral("\u20ac"), QStringLiteral("\u00a4")).toLatin1();
    QStringEncoder bigEndian(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    QStringEncoder littleEndian(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // Without WriteBom the output starts with the bytes 3C 00 of '<', so the encoding has to be
    // told from these or from the declaration.
    QStringEncoder withoutMark(QStringEncoder::Utf16LE);
    QStringEncoder utf32(QStringEncoder::Utf32LE, QStringEncoder::Flag::WriteBom);
    // encode() returns a proxy that does its work when converted. The explicit QByteArray both
    // runs it and gives the column the type it was declared with.
    QTest::addRow("form: UTF-16 big-endian") << QByteArray(bigEndian.encode(declared("UTF-16")));
    QTest::addRow("form: UTF-16 little-endian") << QByteArray(littleEndian.encode(declared("UTF-16")));
    QTest::addRow("form: UTF-16 without a byte order mark") << QByteArray(withoutMark.encode(declared("UTF-16")));
    QTest::addRow("form: UTF-32") << QByteArray(utf32.encode(declared("UTF-32")));
    QTest::addRow("form: document type") << QByteArray(plain).replace(declaration, declaration + "\n<!DOCTYPE D>");
    // The text "one" is replaced by a reference to an entity that stands for "one", so the value
    // stays the same while the reader has to go through the declarations to get it.
    QTest::addRow("form: internal subset")
        << QByteArray(plain)
               .replace(declaration, declaration + "\n<!DOCTYPE D SYSTEM \"d.dtd\" [\n<!ELEMENT D ANY>\n<!ENTITY one \"one\">"
                                                   "\n<!-- c --><?p i?>\n]>")
               .replace(">one<", ">&one;<");
    // The second replacement leaves the rest of that value outside the section: "zwei" comes from
    // CDATA and the space and euro sign after it from plain text, and both belong to one element.
    QTest::addRow("form: CDATA") << QByteArray(plain).replace(">one<", "><![CDATA[one]]><").replace(">zwei", "><![CDATA[zwei]]>");
    // Makes a text of 5000 two-byte characters, 10,000 bytes, and an attribute value of 9000
    // bytes.
    QTest::addRow("form: long texts")
        << QByteArray(plain).replace(">one<", ">" + QByteArray("\xc3\xa9").repeated(5000) + "<").replace("T \xc3\xa9", QByteArray(9000, 't'));
}
}  // namespace

class tst_xmlDocument : public QObject {
    Q_OBJECT

private slots:
    // The tree read holds what QDomDocument holds for every kind of node and text, every encoding and
    // form of the file, whole or cut off, and finds it well-formed exactly when QDomDocument does.
    void sameTreeAsDom_data();
    void sameTreeAsDom();
    // A fault is reported where it lies, and so is every element.
    void faultPosition_data();
    void faultPosition();
    void elementPositions();
    void linesAsPositions_data();
    void linesAsPositions();
    // An element's text joins the texts of its descendants however deep they nest, in document order.
    void textOfDeepNesting_data();
    void textOfDeepNesting();
    // A name looked up once finds the elements and attributes that a lookup by its text finds,
    // among thousands of names, long ones and names that share their length and ends.
    void keyedLookups_data();
    void keyedLookups();
};

// Rows give input only. Whether a row is well-formed is left to QDomDocument, so a new case needs
// no expected value, and broken input is as useful here as good input.
void tst_xmlDocument::sameTreeAsDom_data()
{
    // Values streamed into a row must have this type. QTest stores a bare string literal as a
    // QString, which would not fit the column, hence the QByteArray around the literals.
    QTest::addColumn<QByteArray>("xml");
    QTest::addRow("empty file") << QByteArray();
    QTest::addRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>");
    QTest::addRow("declaration forms") << QByteArray("<?xml version='1.0' standalone = \"yes\" ?>\n<D/>\n");
    QTest::addRow("declared version 1.1") << QByteArray("<?xml version=\"1.1\"?><D/>");
    QTest::addRow("white space between elements")
        << QByteArray("<D>\n  <Tab Name=\"T\">\n    <Item/>\t\r\n  </Tab>  </D>");
    QTest::addRow("empty and absent attributes") << QByteArray("<D><Item Name=\"\" GenName='x'/></D>");
    QTest::addRow("spaces around attributes") << QByteArray("<D a = 'x\"' b=\"y'\" ><E  /></D >");
    // By the XML standard a tab, a line feed, a CR and a CR LF pair written literally in a value
    // each become one space, while two spaces in a row stay two: the value starts " a b c d e  f".
    QTest::addRow("attribute with white space") << QByteArray("<D A=\" a\tb\r\nc\rd\ne  f &amp;&lt;&gt;&quot;&apos; \"/>");
    QTest::addRow("decoded and plain values mixed")
        << QByteArray("<D a=\"x&amp;y\" b=\"plain\" c=\"1\t2\"><V d=\"\" e=\"&lt;\">p&amp;q</V><V>plain</V><V>a\r\nb</V>"
                      "<W f=\"last &gt; \"/></D>");
    // The first mark belongs to the file and is no content, but U+FEFF at the start of a value or
    // text is a character of it. Code that decodes each value on its own could take it for another
    // byte order mark and drop it.
    QTest::addRow("U+FEFF at the start of a value or text")
        << QByteArray("\xEF\xBB\xBF<D a=\"\xEF\xBB\xBF\" b=\"&amp;\xEF\xBB\xBFx\"><V>\xEF\xBB\xBF</V><V>\xEF\xBB\xBF\xC3\xA9</V>"
                      "<V>&lt;\xEF\xBB\xBF</V><V><![CDATA[\xEF\xBB\xBF]]></V></D>");
    // A tab written as &#9; remains a tab, unlike the literal tab in the rows above, which becomes
    // a space.
    QTest::addRow("attribute with character references")
        << QByteArray("<D A=\" a &#9; &#x41; &lt;&gt;&quot;&apos; \"/>");
    QTest::addRow("text after a line break") << QByteArray("<D><V>\r\n  a\r\n</V><V>\r\n</V><V>\r</V></D>");
    QTest::addRow("text with entities and line breaks")
        << QByteArray("<D><V> 1 </V><V>&amp;</V><V> &amp; </V><V>a&lt;b\r\nc\rd</V><V>]]&gt;</V><V>a>b</V></D>");
    QTest::addRow("text with character references")
        << QByteArray("<D><V> 1 </V><V>&amp;</V><V> &amp; </V><V>&#32;</V><V>a&#10;b\r\nc</V></D>");
    // U+00A0 is not white space to XML, though QChar::isSpace says it is. A text of it alone must
    // not be treated like one of blanks. The next row holds the same character as raw bytes.
    QTest::addRow("white space as references") << QByteArray("<D><V>&#32;&#9;</V><V>&#160;</V><V> &#160;x</V></D>");
    QTest::addRow("non-breaking space") << QByteArray("<D><V>\xc2\xa0</V><V>\xc2\xa0x</V></D>");
    QTest::addRow("cdata") << QByteArray("<D><V><![CDATA[<x>]]></V><V><![CDATA[ ]]></V><V>a<![CDATA[b]]>c</V></D>");
    QTest::addRow("comments") << QByteArray("<!--a-->\n<D><!-- c --><Item><!--x--><ItemType/></Item></D><!--z-->\n");
    QTest::addRow("comments and instructions")
        << QByteArray("<!--a--><?pi x?><D><!-- c --><?BitItem d?><Item><?t?><ItemType/></Item></D><!--z-->");
    QTest::addRow("nested text") << QByteArray("<D><T>a<b>b<c>c</c></b><!--x-->d</T><E></E></D>");
    QTest::addRow("prefixed names") << QByteArray("<a:D b:c=\"1\"><a:Item/></a:D>");
    QTest::addRow("name starting with a colon") << QByteArray("<D><E/><:F/></D>");
    QTest::addRow("names of two colons") << QByteArray("<D><E a:b=\"1\"/><a:b:c/></D>");
    QTest::addRow("attribute name of two colons") << QByteArray("<D><E a:b:c=\"1\"/></D>");
    QTest::addRow("attribute name ending in a colon") << QByteArray("<D><E/><E a:=\"1\"/></D>");
    QTest::addRow("attribute names of other characters") << QByteArray("<D><E `a=\"1\" a$~@{}\\=\"2\" $=\"3\" E.-1=\"4\"/></D>");
    QTest::addRow("attribute name starting with a digit") << QByteArray("<D><E/><E 1a=\"1\"/></D>");
    QTest::addRow("element name of other characters") << QByteArray("<D><E/><E$/></D>");
    QTest::addRow("non-ASCII text") << QByteArray("<D N=\"\xc3\xa9\">\xe2\x82\xac\xf0\x9f\x98\x80</D>");
    QTest::addRow("non-ASCII values and texts")
        << QByteArray("<D a=\"\xc3\xa9 \xf0\x9f\x98\x80\" b='\xe2\x82\xac&amp;\xc3\xa9'><V>\xc3\xa9&lt;\xf0\x9f\x98\x80</V><!--\xc3\xa9--></D>");
    QTest::addRow("not UTF-8 in a value") << QByteArray("<D a=\"\xff\"/>");
    QTest::addRow("not UTF-8 in a comment before the root") << QByteArray("<!--\xc3--><D/>");
    QTest::addRow("UTF-8 cut off in text") << QByteArray("<D>a\xe2\x82</D>");
    QTest::addRow("U+FFFF in a value") << QByteArray("<D a=\"x\xef\xbf\xbf\"/>");
    QTest::addRow("U+FFFE in a comment") << QByteArray("<D><!--\xef\xbf\xbe--></D>");
    // 4096 characters of two bytes make 8192 bytes; the next row has one character more and so
    // 8194. Together they stand at and just past that length.
    QTest::addRow("long text beyond ASCII")
        << QByteArray("<D><V>" + QByteArray("\xc3\xa9").repeated(4096) + "</V></D>");
    QTest::addRow("longer text beyond ASCII")
        << QByteArray("<D><V>" + QByteArray("\xc3\xa9").repeated(4097) + "</V></D>");
    QTest::addRow("byte order mark") << QByteArray("\xef\xbb\xbf<D/>");
    QTest::addRow("latin-1 declared") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><D N=\"\xe9\"/>");
    QTest::addRow("cut off in a tag") << QByteArray("<D><Tab Name=\"T\"><Item Name=\"a\"><ItemType Ty");
    QTest::addRow("cut off in text") << QByteArray("<D><Tab><Item><ItemType Type=\"LineEdit\"><Value>ab");
    QTest::addRow("root not closed") << QByteArray("<D><E></E>");
    QTest::addRow("mismatched end") << QByteArray("<D><Tab><Item>x</Tab></D>");
    QTest::addRow("duplicate attribute") << QByteArray("<D><Tab N=\"1\"/><Tab N=\"1\" N=\"2\"/></D>");
    QTest::addRow("attributes without space") << QByteArray("<D a=\"1\"b=\"2\"/>");
    QTest::addRow("less-than in an attribute") << QByteArray("<D a=\"<\"/>");
    QTest::addRow("double hyphen in a comment") << QByteArray("<D><!-- a -- b --></D>");
    QTest::addRow("comment ending in a hyphen") << QByteArray("<D><!-- a ---></D>");
    QTest::addRow("cdata end in text") << QByteArray("<D>a]]>b</D>");
    QTest::addRow("text after the root") << QByteArray("<D><Tab/></D>x");
    QTest::addRow("second root") << QByteArray("<D><Tab/></D><E/>");
    QTest::addRow("bad character") << QByteArray("<D><Tab N=\"\x01\"/></D>");
    QTest::addRow("bad character in text") << QByteArray("<D>\x02</D>");
    // The literal is split because a hex escape takes in all hex digits that follow it: "\xa9b"
    // and "\x01c" would each be read as one longer escape.
    QTest::addRow("bad character after text") << QByteArray("<D><V>a\r\n\xc3\xa9" "b\x01" "c</V></D>");
    QTest::addRow("noncharacter after text") << QByteArray("<D><V>ab\xef\xbf\xbf</V></D>");
    QTest::addRow("noncharacter") << QByteArray("<D>\xef\xbf\xbe</D>");
    QTest::addRow("bad UTF-8") << QByteArray("<D><Tab N=\"\xff\xfe\"/><Tab/></D>");
    // Values and texts longer than a block the reader scans at once, with what stops the scan past it.
    const QByteArray plain(20, 'a');
    // The first value has 40 plain characters and the second 20. The first text has a tab and a
    // line feed after runs of 20, which are allowed there and must not end the text.
    QTest::addRow("long plain values and texts")
        << "<D a=\"" + plain + plain + "\" b='" + plain + "'><V>" + plain + "\t" + plain + "\n" + plain + "</V><W>" + plain + "</W></D>";
    QTest::addRow("long values and texts, beyond ASCII past a block")
        << "<D a=\"" + plain + "\xc3\xa9\" b='" + plain + "&amp;" + plain + "'><V>" + plain + "\xe2\x82\xac" + plain + "</V></D>";
    QTest::addRow("long values and texts, line ends past a block")
        << "<D a=\"" + plain + "\r\n" + plain + "\"><V>" + plain + "\r\n" + plain + "\r" + plain + "</V></D>";
    QTest::addRow("bad character past a block of a value") << "<D a=\"" + plain + "\x01\"/>";
    QTest::addRow("bad character past a block of a text") << "<D><V>" + plain + "\x1f" + plain + "</V></D>";
    QTest::addRow("noncharacter past a block of a value") << "<D a=\"" + plain + "\xef\xbf\xbe\"/>";
    QTest::addRow("cut off in a value") << QByteArray("<D><E a=\"abc");
    QTest::addRow("cut off in a long value") << "<D><E a=\"" + plain + plain;
    // The first value holds a reference that must be decoded and the second can be taken as it
    // stands; the next row has them the other way round. The repeated name must be found in both.
    QTest::addRow("duplicate attribute, the first decoded") << QByteArray("<D><E a=\"&amp;\" a=\"1\"/></D>");
    QTest::addRow("duplicate attribute, the second decoded") << QByteArray("<D><E a=\"1\" a=\"&amp;\"/></D>");
    QTest::addRow("duplicate attribute after two spaces") << QByteArray("<D><E a=\"1\"  a=\"2\"/></D>");
    // Comparing only as many characters as the open name has would accept </Va> for <V>. The next
    // two rows cover a shorter end tag and one that goes on with a colon.
    QTest::addRow("end tag longer than the open one") << QByteArray("<D><V></Va></D>");
    QTest::addRow("end tag shorter than the open one") << QByteArray("<D><Va></V></D>");
    QTest::addRow("end tag with a colon after the open name") << QByteArray("<D><V></V:a></D>");
    QTest::addRow("long white space of every kind between elements")
        << "<D>\r\n\t\t" + QByteArray(20, ' ') + "\n  \t <E/>" + QByteArray(40, ' ') + "\r\n\t</D>";
    QTest::addRow("undeclared entity") << QByteArray("<D><V>&nbsp;</V></D>");
    QTest::addRow("document type") << QByteArray("<!DOCTYPE D [<!ENTITY e \"x\">]><D><V>&e;</V></D>");
    QTest::addRow("namespace declaration") << QByteArray("<D xmlns=\"v\" xmlns:a=\"u\"><a:V a:b=\"1\"/></D>");
    // addFormsOf replaces parts of this text: the declaration, ">one<", ">zwei", the Name value
    // and the euro sign. If one of them is changed here, the matching form quietly becomes a copy
    // of another.
    addFormsOf(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<D>\n  <Tab Name=\"T \xc3\xa9\">\n    <Item Name=\"a&amp;b\">"
                          "<ItemType Type=\"ComboBox\"><Value Default=\"1\">one</Value><Value>zwei \xe2\x82\xac</Value>"
                          "</ItemType></Item>\n  </Tab>\n</D>\n"));
    // The entity e brings in an element, and t reaches it through a second reference. By the
    // standard <V>a&e;b</V> reads as the text "ax", an element b with the text "y&", then "zb".
    // The entity s is white space only, once as a whole text and once after a letter.
    QTest::addRow("entities in text, values and markup")
        << QByteArray("<!DOCTYPE D [\n<!ENTITY e \"x<b a='1'>y&amp;</b>z\">\n<!ENTITY t \"&e;&#33;\">\n<!ENTITY s \"  \">\n]>"
                      "<D a=\"1&t;2\"><V>a&e;b</V><W>&t;</W><S>&s;</S><S>q&s;</S></D>");
    // By the standard the first declaration counts, so the text is "1".
    QTest::addRow("entity declared twice") << QByteArray("<!DOCTYPE D [<!ENTITY e \"1\"><!ENTITY e \"2\">]><D>&e;</D>");
    QTest::addRow("external entities")
        << QByteArray("<!DOCTYPE D [<!ENTITY x SYSTEM \"x.xml\"><!ENTITY % p \"<!ENTITY q 'w'>\">]><D>a&x;b</D>");
    // The first declaration of a default wins here too: by the standard the outer D gets a="z" and
    // d="f" beside its own b="v", and the inner one a="z", b="u" and d="f". Nothing is added for
    // c, which is #IMPLIED.
    QTest::addRow("attribute defaults")
        << QByteArray("<!DOCTYPE D [<!ELEMENT D ANY><!ATTLIST D a CDATA \"z\" b (u|v) \"u\" c CDATA #IMPLIED"
                      " d CDATA #FIXED 'f'><!ATTLIST D a CDATA \"y\">]><D b=\"v\"><D/></D>");
    // e leads to f and f back to e, so expansion without a check would never end. The V before the
    // reference gives the two trees something to agree on up to the fault.
    QTest::addRow("self-referencing entity")
        << QByteArray("<!DOCTYPE D [<!ENTITY e \"a&f;\"><!ENTITY f \"&e;\">]><D><V>x</V>&e;</D>");
    // One reference to a gives 1000 characters, while b refers to it five times and gives 5000.
    // They lie on either side of 4096, the default expansion limit of QXmlStreamReader.
    QTest::addRow("entity past the expansion limit")
        << QByteArray("<!DOCTYPE D [<!ENTITY a \"" + QByteArray(1000, 'a') + "\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                      "<D><V>&a;</V><V>&b;</V></D>");
    // The standard wants the tags in an entity to match within it. Here the end tag comes from the
    // entity and the start tag from outside, and the next row has it the other way round.
    QTest::addRow("entity closing an element it did not start")
        << QByteArray("<!DOCTYPE D [<!ENTITY e \"</V>\">]><D><V>&e;</D>");
    QTest::addRow("entity not closing an element") << QByteArray("<!DOCTYPE D [<!ENTITY e \"<V>\">]><D>&e;</V></D>");
    QTest::addRow("undeclared entity after a document type") << QByteArray("<!DOCTYPE D []><D>&e;</D>");
    QTest::addRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"no-such-set\"?><D/>");
    // The length is passed because the literal has zero bytes in it. Seven bytes are the mark,
    // '<', 'D' and only the first half of '/'.
    QTest::addRow("UTF-16 cut inside a character") << QByteArray("\xff\xfe<\0D\0/\0>", 7);
    QByteArray attributes;
    // Gives 1001 attributes, a0 to a1000, each with a space in front, so the list can follow a tag
    // name directly.
    for (int at = 0; at <= 1000; ++at)
        attributes += " a" + QByteArray::number(at) + "=\"1\"";
    QTest::addRow("a tag of many attributes") << "<D" + attributes + "/>";
    // Repeats the very first name after 1001 others, so a check against only the latest names
    // would miss it.
    QTest::addRow("a tag of many attributes, the last repeated") << "<D" + attributes + " a0=\"2\"/>";
    QTest::addRow("a tag of many attributes and a CDATA section") << "<D" + attributes + "><![CDATA[x]]></D>";
    // replace() changes the list itself, turning each ' a0="1"' into '<V a0="1"/>'. This row must
    // therefore come after the three that need the list as attributes of one tag.
    QTest::addRow("many attributes, each on a tag of its own, and a CDATA section")
        << "<D>" + attributes.replace(" a", "<V a").replace("\"1\"", "\"1\"/>") + "<![CDATA[x]]></D>";
    // An element's name is first compared with that of the element that followed the last of the
    // name before; one that only starts with it is another.
    QTest::addRow("element names unlike those that followed before")
        << QByteArray("<D><a/><b/><a/><bc/><a/><b:c/><a/><b\xc3\xa9/><a/><b/><a/><b\n/><a/><b></b></D>");
    // The input ends right after "b", the name that followed a before, so a match with that name
    // must not read on past the end to see whether the name is complete.
    QTest::addRow("element names cut off after those that followed before") << QByteArray("<D><a/><b/><a/><b");
    // A tag's attribute names are first compared with those of the tag of its name before it.
    QTest::addRow("attributes unlike those of the tag before")
        << QByteArray("<D><V a=\"1\" b='2'/><V a=\"3\"/><V a=\"4\" b=\"5\" c=\"6\"/><V b=\"7\" a=\"8\"/><V ab=\"9\" a=\"0\"/>"
                      "<V a:b=\"1\" a-c=\"2\"/><V a:b=\"3\" a-c = \"&amp;\"/><V/><V a=\"\xc3\xa9\" b=\"x\"/></D>");
    QTest::addRow("an attribute repeated after those of the tag before")
        << QByteArray("<D><V a=\"1\" b=\"2\"/><V a=\"1\" b=\"2\" a=\"3\"/></D>");
    // The second name is an "a" where the tag before had "b", so the repetition shows up at the
    // point where the two lists part. In the row above it comes after both names matched.
    QTest::addRow("an attribute repeated within those of the tag before")
        << QByteArray("<D><V a=\"1\" b=\"2\"/><V a=\"1\" a=\"2\"/></D>");
    // The default for a is added to a tag that doesn't give it, though each tag writes only b and
    // c. The default for c is not used, as both tags set c themselves.
    QTest::addRow("an attribute default after those of the tag before")
        << QByteArray("<!DOCTYPE D [<!ATTLIST V a CDATA \"z\" c CDATA \"y\">]><D><V b=\"1\" c=\"2\"/><V b=\"3\" c=\"4\"/></D>");
    addFilesOf(QStringLiteral(TEST_DATA_DIR), {QStringLiteral("*.xml")});
    addFilesOf(QStringLiteral(SAMPLES_DIR), {QStringLiteral("*.xml")});
    // No filter, so these files are read whatever their names end in.
    addFilesOf(QStringLiteral(FUZZ_SEEDS_DIR), {});
}

void tst_xmlDocument::sameTreeAsDom()
{
    QFETCH(QByteArray, xml);
    QDomDocument dom;
    const bool domWellFormed = readAsCompared(dom, xml);
    xmlDocument document;
    // read() returns whether the input is well-formed. The next check ties the message to it: it
    // is empty exactly when the read succeeded.
    QCOMPARE(document.read(xml), domWellFormed);
    QCOMPARE(document.faultMessage().isEmpty(), domWellFormed);
    // Runs for broken input as well, so the part of the tree kept up to a fault must equal the
    // part QDomDocument kept. An empty string means that no difference was found, and otherwise
    // the string appears in the failure.
    QCOMPARE(xmlTreeDifference(dom.documentElement(), document.documentElement()), QString());
}

// Lines and columns count from 1. A mismatched end tag is placed at its '<': in "  <V>x</W>" two
// spaces, three characters of tag and the x come before it, hence column 7.
void tst_xmlDocument::faultPosition_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addRow("mismatched end") << QByteArray("<D>\n  <V>x</W>\n</D>") << 2 << 7;
    // Columns count UTF-16 units. The accented letter takes one and the emoji two, so <E starts at
    // 4 and the second a, where the repetition is reported, at 13. Counting bytes would give 16
    // and counting code points 12.
    QTest::addRow("after characters beyond ASCII") << QByteArray("<D>\n\xc3\xa9\xf0\x9f\x98\x80<E a=\"1\" a=\"2\"/></D>") << 2 << 13;
    QTest::addRow("CR LF line ends") << QByteArray("<D>\r\n<E>\r\n</D>") << 3 << 1;
    QTest::addRow("CR line ends") << QByteArray("<D>\r<E>\r</D>") << 3 << 1;
    QTest::addRow("CR LF and CR line ends mixed") << QByteArray("<D>\r\n\r<E a='1'\ra='2'/>\r</D>") << 4 << 1;
    // The byte order mark takes no column: <D> fills 1 to 3 and the reference starts at 4.
    QTest::addRow("after a byte order mark") << QByteArray("\xef\xbb\xbf<D>&x;</D>") << 1 << 4;
    QTest::addRow("inside an entity: at its reference")
        << QByteArray("<!DOCTYPE D [<!ENTITY e \"<E>\">]>\n<D>\n a&e;</E></D>") << 3 << 3;
    // Input that just stops is reported at its end, one column past the last character.
    QTest::addRow("cut off") << QByteArray("<D>\n<E>") << 2 << 4;
    // Five characters come before the run of 20, which fills columns 6 to 25, so the bad character
    // is at 26. In the next row six come before it, which gives 27.
    QTest::addRow("bad character past a block of a text") << "<D>\n  <V>" + QByteArray(20, 'a') + "\x01</V></D>" << 2 << 26;
    QTest::addRow("bad character past a block of a value") << "<D>\n<E a=\"" + QByteArray(20, 'a') + "\x01\"/></D>" << 2 << 27;
    QTest::addRow("repeated after a value beyond ASCII")
        << "<D>\n<E a=\"" + QByteArray(20, 'a') + "\xc3\xa9\"\n a=\"2\"/></D>" << 3 << 2;
    QTest::addRow("repeated after the attributes of the tag before")
        << QByteArray("<D>\n<E a=\"1\" b=\"2\"/>\n<E a=\"1\" b=\"2\" a=\"3\"/></D>") << 3 << 16;
    // The fault is placed at the word "encoding" in the declaration, not at its value.
    QTest::addRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"x\"?><D/>") << 1 << 21;
}

void tst_xmlDocument::faultPosition()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, line);
    QFETCH(int, column);
    xmlDocument document;
    QVERIFY(!document.read(xml));
    QVERIFY(!document.faultMessage().isEmpty());
    QCOMPARE(document.faultPosition().line, line);
    QCOMPARE(document.faultPosition().column, column);
}

// Asks for the positions of known elements through one cursor, which is carried from question to
// question. The answers must not depend on which element was asked for before.
void tst_xmlDocument::elementPositions()
{
    xmlDocument document;
    QVERIFY(document.read(QByteArray("\xef\xbb\xbf<D>\r\n  <E/>\n\t<F a='\xc3\xa9'><G/></F></D>")));
    const xmlNode root = document.documentElement();
    const xmlNode e = root.firstChildElement();
    const xmlNode f = e.nextSiblingElement();
    const xmlNode g = f.firstChildElement();
    // The tab before F counts as one column and so does the two-byte letter in its value, which
    // puts G at 11. The mark at the start of the file doesn't move the root from 1, 1.
    const std::vector<std::pair<xmlNode, xmlPosition>> expected{{root, {1, 1}}, {e, {2, 3}}, {f, {3, 2}}, {g, {3, 11}}};
    // In document order, as the parser asks, then back on one line and across lines, then forward again.
    const std::vector<std::size_t> order{0, 1, 2, 3, 2, 1, 0, 3, 1, 3};
    xmlDocument::positionCursor cursor;
    for (const std::size_t at : order) {
        const auto& [node, position] = expected[at];
        const xmlPosition found = node.position(cursor);
        QCOMPARE(found.line, position.line);
        QCOMPARE(found.column, position.column);
    }

    // Lines longer than the blocks the line feeds are counted in, and several line feeds in one block.
    xmlDocument wide;
    QVERIFY(wide.read("<D>\n" + QByteArray(40, ' ') + "<E/>\n\n\n\n" + QByteArray(20, ' ') + "<F/>" +
                      QByteArray(30, ' ') + "\xc3\xa9<G/></D>"));
    const xmlNode wideE = wide.documentElement().firstChildElement();
    const xmlNode wideF = wideE.nextSiblingElement();
    const xmlNode wideG = wideF.nextSiblingElement();
    const std::vector<std::pair<xmlNode, xmlPosition>> wideExpected{{wideE, {2, 41}}, {wideF, {6, 21}}, {wideG, {6, 56}}};
    xmlDocument::positionCursor wideCursor;
    for (const std::size_t at : order) {
        // The order was made for four elements and there are three here, so its 3s are left out.
        // What remains is 0, 1, 2, 2, 1, 0, 1, which still goes forward, repeats, goes back and
        // goes forward again.
        if (at >= wideExpected.size())
            continue;
        const auto& [node, position] = wideExpected[at];
        const xmlPosition found = node.position(wideCursor);
        QCOMPARE(found.line, position.line);
        QCOMPARE(found.column, position.column);
    }
}

void tst_xmlDocument::linesAsPositions_data()
{
    QTest::addColumn<QByteArray>("xml");

    // The line feeds inside the value of a count as lines like those between the tags.
    QTest::addRow("line feeds") << QByteArray("<D>\n  <E/>\n\n\t<F a='\n\n'/><G/>\n</D>\n");
    QTest::addRow("CR LF, a byte order mark") << QByteArray("\xef\xbb\xbf<D>\r\n<E/>\r\n\r\n<F/><G/></D>");
    QTest::addRow("lone CRs among line feeds") << QByteArray("<D>\r<E/>\n\r\n<F a='\r'/>\r\r<G/></D>\r");
    QTest::addRow("one line") << QByteArray("<D><E/><F/>\xc3\xa9<G/></D>");
}

void tst_xmlDocument::linesAsPositions()
{
    QFETCH(QByteArray, xml);
    // Every tag's '<' and the end, in order, then back, then forward again: lineOf asked on its own
    // and between positionOf's questions tells the line positionOf tells.
    std::vector<qsizetype> offsets;
    // Offsets are in bytes of the input as given, with any byte order mark counted in.
    for (qsizetype at = xml.indexOf('<'); at >= 0; at = xml.indexOf('<', at + 1))
        offsets.push_back(at);
    offsets.push_back(xml.size());
    std::vector<qsizetype> order = offsets;
    // The end comes last in the first run and first in the reversed one, so it is asked for twice
    // in a row, as is the first tag where the third run begins.
    order.insert(order.end(), offsets.rbegin(), offsets.rend());
    order.insert(order.end(), offsets.begin(), offsets.end());
    // Three separate documents: one is asked only through positionOf, one only through lineOf, and
    // one through both in turn. State that one kind of question left behind can't hide a wrong
    // answer of the other.
    xmlDocument expected, alone, mixed;
    QVERIFY(expected.read(xml) && alone.read(xml) && mixed.read(xml));
    xmlDocument::positionCursor expectedCursor, mixedCursor;
    for (std::size_t index = 0; index < order.size(); ++index) {
        const qsizetype offset = order[index];
        const int line = expected.positionOf(offset, expectedCursor).line;
        QCOMPARE(alone.lineOf(offset), line);
        // positionOf comes in before every third question only, so lineOf follows both itself and
        // positionOf.
        if (index % 3 == 0)
            QCOMPARE(mixed.positionOf(offset, mixedCursor).line, line);
        QCOMPARE(mixed.lineOf(offset), line);
    }
}

void tst_xmlDocument::textOfDeepNesting_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("text");

    // Deep enough that a walk with one call per level would be likely to run out of stack, whether
    // in reading, in collecting the text or in freeing the tree.
    const int depth = 200000;
    QTest::addRow("200,000 levels")
        << "<D>a" + QByteArray("<x>").repeated(depth) + "b" + QByteArray("</x>").repeated(depth) + "c</D>" << "abc";
    QTest::addRow("200,000 levels, a CDATA section inside")
        << "<D>a" + QByteArray("<x>").repeated(depth) + "<![CDATA[b]]>" + QByteArray("</x>").repeated(depth) + "<!--n-->c</D>"
        << "abc";
    // Every level adds a "b" and none is closed, so the text expected is an "a" and 200,000 times
    // "b", taken from a tree whose reading broke off.
    QTest::addRow("200,000 levels, cut off")
        << "<D>a" + QByteArray("<x>b").repeated(depth) + "<x>" << QStringLiteral("a") + QStringLiteral("b").repeated(depth);
    QTest::addRow("200,000 levels in a document type")
        << "<!DOCTYPE D [<!ENTITY e \"b\">]><D>a" + QByteArray("<x>").repeated(depth) + "&e;" + QByteArray("</x>").repeated(depth) + "c</D>"
        << "abc";
}

void tst_xmlDocument::textOfDeepNesting()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, text);
    xmlDocument document;
    // The result is not checked, because the row that is cut off is not well-formed and its text
    // is still expected.
    document.read(xml);
    QCOMPARE(document.documentElement().text(), text);
}

void tst_xmlDocument::keyedLookups_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("names");
    // "a" names two elements and also the target of a processing instruction, so a lookup of
    // elements must pass over the latter. "x" is only data of that instruction, "D" is the root
    // and not one of its children, and "c" occurs nowhere.
    QTest::addRow("a few names") << QByteArray("<D><a b='1'/><?a x?><b a='2'/><!--a--><a/></D>")
                                 << QStringList{"a", "b", "D", "x", "c"};
    // Thousands of names, as a configuration file has: each is seen again after the table grew.
    QByteArray xml("<D>");
    QStringList names;
    // Names run from n0x to n2999x. They share their first and last character, and most have the
    // same length, so neither tells them apart. Each name serves for an element and for its one
    // attribute.
    for (int at = 0; at < 3000; ++at) {
        const QByteArray name = "n" + QByteArray::number(at) + "x";
        xml += "<" + name + " " + name + "='" + QByteArray::number(at) + "'/>";
        // Some of them looked up: each lookup walks every node.
        if (at % 13 == 0)
            names.append(QString::fromLatin1(name));
    }
    // 2001 characters in 2002 bytes, the last one beyond ASCII.
    const QByteArray longName = QByteArray("L").repeated(2000) + QByteArray("\xc3\xa9");
    xml += "<" + longName + " " + longName + "='long'/>";
    names.append(QString::fromUtf8(longName));
    // Every seventh name comes once more, from n2999x down to n3x and without an attribute, after
    // all names are known. Of those looked up, n52x for one then occurs twice and n0x once.
    for (int at = 2999; at >= 0; at -= 7)
        xml += "<n" + QByteArray::number(at) + "x/>";
    QTest::addRow("thousands of names, a long one") << xml + "</D>" << names;
}

void tst_xmlDocument::keyedLookups()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, names);
    xmlDocument document;
    QVERIFY2(document.read(xml), qPrintable(document.faultMessage()));
    const xmlNode root = document.documentElement();
    for (const QString& name : names) {
        // The key is made once and then used for every node, and each answer is checked against
        // the same question asked with the text of the name.
        const xmlDocument::nameKey key = document.keyOf(name);
        for (xmlNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
            QCOMPARE(node.isElement(key), node.toElement().tagName() == name);
            QCOMPARE(node.isNamed(key), node.nodeName() == name);
            QCOMPARE(node.hasAttribute(key), node.hasAttribute(name));
            QCOMPARE(node.attributeView(key), node.attributeView(name));
        }
        xmlDocument::positionCursor cursor;
        // Neither input has a line break, so the column alone tells which element was found.
        QCOMPARE(root.firstChildElement(key).position(cursor).column, root.firstChildElement(name).position(cursor).column);
        int valuesByKey = 0;
        int valuesByName = 0;
        // Walks from the first match to the next until none is left, so siblings of other names
        // have to be skipped alike by key and by text: both walks count 2 for n52x.
        for (xmlNode node = root.firstChildElement(key); !node.isNull(); node = node.nextSiblingElement(key))
            ++valuesByKey;
        for (xmlNode node = root.firstChildElement(name); !node.isNull(); node = node.nextSiblingElement(name))
            ++valuesByName;
        QCOMPARE(valuesByKey, valuesByName);
    }
    // No input holds this name, so its key must not match the root.
    QVERIFY(!root.isElement(document.keyOf(QStringLiteral("absent"))));
}

// Runs on a QCoreApplication, so no display is needed. The include that follows brings in the
// meta-object code, which must be compiled here because the class is defined in this source and
// not in a header.
QTEST_GUILESS_MAIN(tst_xmlDocument)
#include "tst_xmlDocument.moc"
