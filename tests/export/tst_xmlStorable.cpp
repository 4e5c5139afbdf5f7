#include "export/xmlStorable.h"

#include <QTest>

// Whether a setting's element reads back as written, for the names and texts settings carry and
// for those XML cannot carry.
class tst_xmlStorable : public QObject {
    Q_OBJECT

private slots:
    void readsBackUnchanged_data();
    void readsBackUnchanged();
};

void tst_xmlStorable::readsBackUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("storable");

    QTest::addRow("plain name and number") << "VSync" << "1" << true;
    QTest::addRow("name with underscore, dot and hyphen") << "_ogl.Lod-Bias" << "-8" << true;
    QTest::addRow("text with markup characters") << "Tag" << R"(<b> & "c" ]]>)" << true;
    QTest::addRow("text with spaces around it") << "Tag" << "  x  " << true;
    QTest::addRow("text with a tab") << "Tag" << "a\tb" << true;
    QTest::addRow("text beyond ASCII") << "Tag" << QStringLiteral("caf\u00e9") << true;
    QTest::addRow("empty text") << "Tag" << "" << true;
    QTest::addRow("text of spaces only") << "Tag" << "   " << false;
    QTest::addRow("text with a control character") << "Tag" << "a\x01z" << false;
    QTest::addRow("text with a lone surrogate") << "Tag" << QString(QChar(0xd800)) << false;
    QTest::addRow("name starting with a digit") << "3DMode" << "1" << false;
    QTest::addRow("name with a space") << "Lod Bias" << "1" << false;
    QTest::addRow("empty name") << "" << "1" << false;
    QTest::addRow("name beyond ASCII") << QStringLiteral("Gr\u00f6\u00dfe") << "1" << true;
    // A name character to some XML readers and not to others: a file holding it is lost to those.
    QTest::addRow("name holding U+FEFF") << QStringLiteral("oglSample\uFEFFPattern") << "1" << false;
    QTest::addRow("text holding U+FEFF") << "Tag" << QStringLiteral("\uFEFF\u00e9") << true;
}

void tst_xmlStorable::readsBackUnchanged()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, storable);

    QCOMPARE(isStorableInXml(name, text), storable);
}

QTEST_GUILESS_MAIN(tst_xmlStorable)
#include "tst_xmlStorable.moc"
