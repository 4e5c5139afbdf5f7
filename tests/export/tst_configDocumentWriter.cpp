/*
 * Checks that settings written straight to a device come out byte for byte as Qt's DOM would write
 * them. Each row gives a list of texts; the check builds a DOM tree and a list of name and text
 * pairs from the same texts, writes both and compares. A device that refuses the write must make
 * the writer return false.
 */
#include "export/configDocumentWriter.h"

#include <QBuffer>
#include <QDomDocument>
#include <QTest>

// The file's bytes must stay those QDomDocument::toString(4) gives for the same document, whatever
// texts the settings and the carried-over elements hold; those kept for the next save's comparison
// must be the file's.
class tst_configDocumentWriter : public QObject {
    Q_OBJECT

private slots:
    void sameBytesAsTheDocumentWrites_data();
    void sameBytesAsTheDocumentWrites();
    void refusedWriteIsReported();
};

void tst_configDocumentWriter::sameBytesAsTheDocumentWrites_data()
{
    QTest::addColumn<QStringList>("texts");  // one setting per text

    QTest::addRow("no settings: an empty Private") << QStringList();
    QTest::addRow("numbers and a bit field") << QStringList{"1", "0", "-2147483648", "0x8000000f"};
    // A '>' needs escaping only where it ends \"]]>\", so near misses such as \"]>\" and \"]] >\"
    // stand beside the real sequence, alone and twice in one text.
    QTest::addRow("markup characters") << QStringList{"<b>", "a & b", "x > y", "]]>", "a]]>b]]>c", "]>", "]] >"};
    QTest::addRow("quotes and apostrophes") << QStringList{R"(say "hi")", "it's"};
    QTest::addRow("line ends, tabs and spaces") << QStringList{"one\rtwo", "one\r\ntwo", "one\ntwo", "a\tb", "  x  "};
    QTest::addRow("empty text and null text") << QStringList{QLatin1String(""), QString()};
    // 3000 values of ten characters make 30,000 characters before any tags are added, enough to
    // show a fault where output is joined from pieces.
    QTest::addRow("more than one piece of text") << QStringList(3000, QStringLiteral("0x0000ffff"));
    QTest::addRow("beyond ASCII") << QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("\u20ac \U0001F600")};
}

void tst_configDocumentWriter::sameBytesAsTheDocumentWrites()
{
    QFETCH(QStringList, texts);

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("OpenGL"));
    document.appendChild(root);
    QDomElement privateOut = document.createElement(QStringLiteral("Private"));
    root.appendChild(privateOut);
    QList<configElement> elements;
    for (int i = 0; i < texts.size(); ++i) {
        // Names count up from setting0, and the DOM element takes its name from the same entry, so
        // the two sides can differ only in how they are written.
        elements.append({QStringLiteral("setting%1").arg(i), texts[i]});
        QDomElement setting = document.createElement(elements.last().first);
        setting.appendChild(document.createTextNode(texts[i]));
        privateOut.appendChild(setting);
    }

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QByteArray written;
    QVERIFY(writeConfigElements(elements, file, &written));
    QCOMPARE(file.data(), document.toString(4).toUtf8());
    // The copy handed back through the third argument has to equal what the device received.
    QCOMPARE(written, file.data());
}

void tst_configDocumentWriter::refusedWriteIsReported()
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    // Qt prints this warning when a read-only buffer is written to. Announcing it keeps it out of
    // the log, and the run fails if it does not appear.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    QVERIFY(!writeConfigElements({{QStringLiteral("setting"), QStringLiteral("1")}}, readOnly));
}

QTEST_GUILESS_MAIN(tst_configDocumentWriter)
#include "tst_configDocumentWriter.moc"
