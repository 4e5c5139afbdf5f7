/*
 * Profiles are checked in both directions: writeProfile turns entries into XML bytes or an error,
 * and readProfile turns bytes into entries or an error with its line. The written form is compared
 * with a literal text and with QXmlStreamWriter's output, then read back to see that each text
 * survived. Further rows give the writer entries it must refuse, the reader texts it must refuse,
 * and the reader many spellings of the same two entries. Line numbers count from 1 and are part of
 * the expected result.
 */
#include "export/profile.h"
#include "export/profileReader.h"
#include "export/profileWriter.h"

#include <QXmlStreamWriter>
#include <QtTest>

namespace {
// Holds texts that a careless writer would change: markup characters, runs of spaces, tabs, line
// breaks, and U+FEFF inside a text, where it is content and not a byte order mark. Raw tabs and
// line breaks in an attribute are read as spaces, so they survive only when written as character
// references.
profile sampleProfile()
{
    profile content;
    content.oesTarget = true;
    content.entries = {{"oglAnisotropy", "Anisotropic filtering", "4"},
                       {"oglCacheName", "Cache & <name>", "  two  spaces\tand a tab\nand a line \"quoted\" 'x' Ä"},
                       {"oglEmpty", "", ""},
                       {"oglLineEnds", "Carriage\rreturn", " \r\n "},
                       {"oglMask", "Mask", "0x000000ff"},
                       {"oglMarked", "\uFEFFMarked", "\uFEFF\u00e9\uFEFF"}};
    return content;
}

// The profile as Qt's own XML writer writes it: the form the profile file has always had.
QByteArray writtenByQt(const profile& content)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement("drvTunerProfile");
    writer.writeAttribute("version", "1");
    writer.writeAttribute("target", content.oesTarget ? "OpenGL ES" : "OpenGL");
    for (const profileEntry& entry : content.entries) {
        // The writer leaves this tag open until the next element or the end of the document, so
        // the attributes that follow still belong to it.
        writer.writeEmptyElement("Setting");
        writer.writeAttribute("MangledName", entry.mangledName);
        writer.writeAttribute("Name", entry.displayName);
        writer.writeAttribute("Value", entry.valueText);
        // Label is an optional attribute and is left out when there is no text for it, so most
        // profiles carry none of it.
        if (!entry.choiceLabel.isEmpty())
            writer.writeAttribute("Label", entry.choiceLabel);
    }
    // Closes the root element, which is still open here, and ends the text with a line feed.
    writer.writeEndDocument();
    return text;
}
}  // namespace

class tst_profile : public QObject {
    Q_OBJECT

private slots:
    void writtenFormIsTheDocumentedOne();
    void writtenAsQtWritesIt_data();
    void writtenAsQtWritesIt();
    void roundTripKeepsEveryText();
    void writerRefusesWhatCannotBeReadBack_data();
    void writerRefusesWhatCannotBeReadBack();
    void readerRefusesWithALine_data();
    void readerRefusesWithALine();
    void everyFormReadsAlike_data();
    void everyFormReadsAlike();
};

void tst_profile::writtenFormIsTheDocumentedOne()
{
    profile content;
    content.entries = {{"oglAnisotropy", "Anisotropic filtering", "4"}, {"oglFog", "Fog & mist", "1"}};
    const profileWriteResult written = writeProfile(content);
    QVERIFY(written.ok());
    // A literal text pins the file format independently of any XML writer. It also shows the
    // default target, OpenGL, and & written as &amp;.
    QCOMPARE(written.text,
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<drvTunerProfile version=\"1\" target=\"OpenGL\">\n"
                        "    <Setting MangledName=\"oglAnisotropy\" Name=\"Anisotropic filtering\" Value=\"4\"/>\n"
                        "    <Setting MangledName=\"oglFog\" Name=\"Fog &amp; mist\" Value=\"1\"/>\n"
                        "</drvTunerProfile>\n"));
}

void tst_profile::writtenAsQtWritesIt_data()
{
    QTest::addColumn<profile>("content");
    // A profile without entries has a root with no child, which decides how its tag is closed.
    QTest::addRow("no entries") << profile();
    QTest::addRow("markup, quotes, white space and letters beyond ASCII") << sampleProfile();
    profile labelled;
    // The fourth member is the line an entry was read from. It is not part of the written form, so
    // 0 does here; the fifth is the choice label.
    labelled.entries = {{"oglVerticalSync", "Vertical sync", "2", 0, "Always <on> & \"synced\""},
                        {"oglEmoji", "Smile \U0001F600", "\U0001F600", 0, ""}};
    QTest::addRow("choice labels, characters beyond the Basic Multilingual Plane") << labelled;
}

void tst_profile::writtenAsQtWritesIt()
{
    QFETCH(profile, content);
    const profileWriteResult written = writeProfile(content);
    QVERIFY2(written.ok(), qPrintable(written.error));
    // The comparison is by bytes, so indentation, attribute order and the choice of each escape
    // all count.
    QCOMPARE(written.text, writtenByQt(content));
}

void tst_profile::roundTripKeepsEveryText()
{
    const profile original = sampleProfile();
    const profileWriteResult written = writeProfile(original);
    QVERIFY2(written.ok(), qPrintable(written.error));
    const profileReadResult read = readProfile(written.text);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.content.oesTarget, true);
    QCOMPARE(read.content.entries.size(), original.entries.size());
    for (qsizetype index = 0; index < original.entries.size(); ++index) {
        QCOMPARE(read.content.entries.at(index).mangledName, original.entries.at(index).mangledName);
        QCOMPARE(read.content.entries.at(index).displayName, original.entries.at(index).displayName);
        QCOMPARE(read.content.entries.at(index).valueText, original.entries.at(index).valueText);
        QCOMPARE(read.content.entries.at(index).line, static_cast<int>(index) + 3);
    }
}

void tst_profile::writerRefusesWhatCannotBeReadBack_data()
{
    QTest::addColumn<QList<profileEntry>>("entries");
    QTest::addColumn<QString>("reason");
    QTest::addRow("no MangledName") << QList<profileEntry>{{"", "Fog", "1"}} << "without MangledName";
    // Both entries name the same setting with different values, so a reader could not tell which
    // one is meant.
    QTest::addRow("name given twice") << QList<profileEntry>{{"fog", "Fog", "1"}, {"fog", "Fog", "0"}} << "twice";
    // XML 1.0 does not allow U+0007 even as a character reference, so no escape can save this
    // text.
    QTest::addRow("control character") << QList<profileEntry>{{"fog", "Fog", QString(QChar(7))}} << "cannot carry";
    // Half a surrogate pair has no UTF-8 form. It stands in the display name here, since each text
    // is checked and not just the value.
    QTest::addRow("lone surrogate") << QList<profileEntry>{{"fog", QString(QChar(0xD800)), "1"}} << "cannot carry";
}

void tst_profile::writerRefusesWhatCannotBeReadBack()
{
    QFETCH(QList<profileEntry>, entries);
    QFETCH(QString, reason);
    profile content;
    content.entries = entries;
    const profileWriteResult written = writeProfile(content);
    QVERIFY(!written.ok());
    QVERIFY2(written.error.contains(reason), qPrintable(written.error));
    // A refused profile leaves no partial text that a caller could save by mistake.
    QVERIFY(written.text.isEmpty());
}

void tst_profile::readerRefusesWithALine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    const QByteArray head("<?xml version=\"1.0\"?>\n<drvTunerProfile version=\"1\" target=\"OpenGL\">\n");
    QTest::addRow("not XML") << head + "    <Setting MangledName=\"a\" Value=\"1\">\n</drvTunerProfile>\n" << 4 << "";
    QTest::addRow("empty file") << QByteArray() << 1 << "";
    QTest::addRow("another root") << QByteArray("<?xml version=\"1.0\"?>\n<OpenGL><Private/></OpenGL>\n") << 2
                                  << "root element is OpenGL";
    QTest::addRow("unknown version") << QByteArray("<drvTunerProfile version=\"2\" target=\"OpenGL\"/>") << 1
                                     << "version \"2\" is not known";
    QTest::addRow("no version") << QByteArray("<drvTunerProfile target=\"OpenGL\"/>") << 1 << "version \"\"";
    QTest::addRow("unknown target") << QByteArray("<drvTunerProfile version=\"1\" target=\"Vulkan\"/>") << 1
                                    << "unknown target \"Vulkan\"";
    QTest::addRow("unknown element") << head + "\n    <Preferences/>\n</drvTunerProfile>\n" << 4
                                     << "unknown element Preferences";
    QTest::addRow("Setting without MangledName") << head + "    <Setting Value=\"1\"/>\n</drvTunerProfile>\n" << 3
                                                 << "without MangledName";
    QTest::addRow("Setting without Value") << head + "    <Setting MangledName=\"fog\"/>\n</drvTunerProfile>\n" << 3
                                           << "fog has no Value";
    QTest::addRow("Setting given twice")
        << head + "    <Setting MangledName=\"fog\" Value=\"1\"/>\n    <Setting MangledName=\"fog\" Value=\"0\"/>\n"
                  "</drvTunerProfile>\n"
        << 4 << "first on line 3";
    QTest::addRow("text inside a Setting")
        << head + "    <Setting MangledName=\"fog\" Value=\"1\">on</Setting>\n</drvTunerProfile>\n" << 3 << "must be empty";
    QTest::addRow("document type declaration")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE drvTunerProfile [<!ENTITY a \"b\">]>\n"
                      "<drvTunerProfile version=\"1\" target=\"OpenGL\"/>\n")
        << 2 << "document type declaration";
    QTest::addRow("second root") << head + "</drvTunerProfile>\n<drvTunerProfile/>\n" << 4 << "";

    // These rows hold no line feeds in their long part, so the expected line stays simple. A
    // reader that called itself once per level could run out of stack at this depth; each text
    // must end in an ordinary error instead.
    const QByteArray open = QByteArray("<x>").repeated(200000);
    const QByteArray deep = open + QByteArray("</x>").repeated(200000);
    QTest::addRow("200,000 levels inside a Setting")
        << head + "<Setting MangledName=\"fog\" Value=\"1\">" + deep + "</Setting></drvTunerProfile>\n" << 3
        << "must be empty";
    QTest::addRow("200,000 levels inside the root") << head + deep + "</drvTunerProfile>\n" << 3 << "unknown element x";
    QTest::addRow("200,000 levels after the root") << head + "</drvTunerProfile>\n" + open << 4 << "";
    // The names run from a0 to a199999 and are all different, so the limit on their number is what
    // refuses the text and not a repeated attribute.
    QByteArray attributes;
    for (int at = 0; at < 200000; ++at)
        attributes += " a" + QByteArray::number(at) + "=\"\"";
    QTest::addRow("200,000 attributes on a Setting")
        << head + "\n<Setting MangledName=\"fog\" Value=\"1\"" + attributes + "/></drvTunerProfile>\n" << 4
        << "more than 1000 attributes";
}

void tst_profile::readerRefusesWithALine()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const profileReadResult read = readProfile(text);
    QVERIFY(!read.ok());
    QCOMPARE(read.errorLine, line);
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    // Entries read before the error are dropped too: in the row with a Setting given twice, the
    // first one was complete.
    QVERIFY(read.content.entries.isEmpty());
}

// The entries of one profile, written in the forms a file may take: the form this program writes
// and those that others, or an editor, give it. Each reads to the same entries, on their lines.
void tst_profile::everyFormReadsAlike_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("lines");

    // This entry has a Name and no Label, and the next a Label and no Name, so each row also shows
    // how a missing attribute reads.
    const QByteArray fog("<Setting MangledName=\"fog\" Name=\"Fog &amp; mist\" Value=\"1\"/>");
    // The tab stands raw in the value, so attribute normalisation turns it into a space and the
    // expected value is " a b ".
    const QByteArray mask("<Setting MangledName=\"mask\" Value=\" a\tb \" Label=\"Ä &lt;x&gt;\"/>");
    const auto profileOf = [](const QByteArray& head, const QByteArray& body) {
        return head + "<drvTunerProfile version=\"1\" target=\"OpenGL\">" + body + "</drvTunerProfile>\n";
    };
    const QByteArray declaration("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    QTest::addRow("as written") << profileOf(declaration, "\n    " + fog + "\n    " + mask + "\n") << QList<int>{3, 4};
    QTest::addRow("no declaration, one line") << profileOf("", fog + mask) << QList<int>{1, 1};
    // A carriage return with its line feed is one line break; counted as two, the entries would
    // land on later lines than 3 and 4.
    QTest::addRow("carriage returns and line feeds")
        << profileOf("<?xml version=\"1.0\"?>\r\n", "\r\n" + fog + "\r\n" + mask + "\r\n") << QList<int>{3, 4};
    QTest::addRow("carriage returns alone") << profileOf(declaration, "\r\r" + fog + "\r" + mask) << QList<int>{4, 5};
    QTest::addRow("a tag over lines, the line of its end")
        << profileOf(declaration, "\n<Setting\n MangledName=\"fog\"\n Name=\"Fog &amp; mist\"\n Value=\"1\"\n/>" + mask)
        << QList<int>{7, 7};
    QTest::addRow("a line break in a value")
        << profileOf(declaration, "\n<Setting MangledName=\"fog\" Name=\"Fog &amp;\nmist\" Value=\"1\"/>\n" + mask)
        << QList<int>{4, 5};
    QTest::addRow("comments and instructions")
        << profileOf(declaration + "<!-- <drvTunerProfile> -->\n<?editor x?>\n",
                     "<!-- a -->\n" + fog + "<?editor y?>\n" + mask + "<!-- b -->")
              + "<!-- c -->\n"
        << QList<int>{5, 6};
    // In XML the > right after the opening is part of the comment, which runs on to the next -->.
    // Ending it early would leave stray text before the root.
    QTest::addRow("comments opening with <!--> and <!--->")
        << profileOf(declaration + "<!--> a -->\n<!---> b -->\n", "\n" + fog + "\n" + mask) + "<!--> c --><!---> d -->\n"
        << QList<int>{5, 6};
    QTest::addRow("a comment holding a profile")
        << "<!---><drvTunerProfile version=\"1\" target=\"OpenGL\">\n" + fog + "\n</drvTunerProfile-->\n" +
               profileOf("", "\n" + fog + "\n" + mask)
        << QList<int>{5, 6};
    // Loose text is passed over between entries, although it is refused inside a Setting.
    QTest::addRow("text between the entries") << profileOf(declaration, "words " + fog + "\nmore\n" + mask + " end")
                                              << QList<int>{2, 4};
    QTest::addRow("end tags")
        << profileOf(declaration, "\n<Setting MangledName=\"fog\" Name=\"Fog &amp; mist\" Value=\"1\"></Setting>\n" +
                                      mask.chopped(2) + "> \n</Setting>")
        << QList<int>{3, 4};
    // The element is known by its local name, so a prefix bound to some namespace does not hide
    // it.
    QTest::addRow("namespaces")
        << profileOf(declaration, "\n<p:Setting xmlns:p=\"urn:x\" MangledName=\"fog\" Name=\"Fog &amp; mist\" Value=\"1\"/>\n" +
                                      mask)
        << QList<int>{3, 4};
    // Attributes the reader does not know are ignored, also when their names are not ASCII.
    QTest::addRow("attributes of another program, named beyond ASCII")
        << profileOf(declaration, "\n<Setting MangledName=\"fog\" Name=\"Fog &amp; mist\" Größe=\"2\" Value=\"1\"/>\n" + mask)
        << QList<int>{3, 4};
    QTest::addRow("byte order mark") << "\xEF\xBB\xBF" + profileOf(declaration, "\n" + fog + "\n" + mask) << QList<int>{3, 4};
    // The text is passed on as the UTF-16 units of a QString, in the byte order of this machine
    // and without a byte order mark, so the encoding has to be told from the bytes.
    const QString utf16 = QString::fromUtf8(profileOf("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n", "\n" + fog + "\n" + mask));
    QTest::addRow("UTF-16") << QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2)
                            << QList<int>{3, 4};
}

void tst_profile::everyFormReadsAlike()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, lines);
    const profileReadResult read = readProfile(text);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.content.oesTarget, false);
    QCOMPARE(read.content.entries.size(), 2);
    const profileEntry& fog = read.content.entries.at(0);
    const profileEntry& mask = read.content.entries.at(1);
    QCOMPARE(fog.mangledName, QString("fog"));
    // Only both ends are compared, since in one row a line break stands between them in place of
    // the space.
    QVERIFY(fog.displayName.startsWith("Fog &") && fog.displayName.endsWith("mist"));
    QCOMPARE(fog.valueText, QString("1"));
    // A missing attribute reads as a null text, which keeps it apart from one that is there but
    // empty.
    QVERIFY(fog.choiceLabel.isNull());
    QCOMPARE(mask.mangledName, QString("mask"));
    QVERIFY(mask.displayName.isNull());
    QCOMPARE(mask.valueText, QString(" a b "));
    QCOMPARE(mask.choiceLabel, QString("Ä <x>"));
    QCOMPARE((QList<int>{fog.line, mask.line}), lines);
}

QTEST_GUILESS_MAIN(tst_profile)
#include "tst_profile.moc"
