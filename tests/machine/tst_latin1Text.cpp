#include "machine/latin1Text.h"

#include <QTest>

// The registry's 8-bit text of a name or value, four units at a time or one by one, is what
// QString::toLatin1 gives: every unit beyond Latin-1 becomes "?", wherever it stands.
class tst_latin1Text : public QObject {
    Q_OBJECT

private slots:
    void sameAsToLatin1_data();
    void sameAsToLatin1();
};

void tst_latin1Text::sameAsToLatin1_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("empty") << QString();
    QTest::addRow("shorter than four units") << QStringLiteral("OGL");
    QTest::addRow("four units") << QStringLiteral("OGL_");
    QTest::addRow("a name with a tail") << QStringLiteral("OGL_Setting1234");
    QTest::addRow("Latin-1 letters and the highest unit") << QStringLiteral("\u00e9t\u00e9\u00ff\u00e0 la plage");
    QTest::addRow("a pair of surrogates") << QStringLiteral("a\U0001F600bcdefg");
    // Every place in a run of four and in the tail.
    for (int at = 0; at < 11; ++at) {
        for (const char16_t beyond : {u'\u0100', u'\u2212', u'\uff10'}) {
            QString text = QStringLiteral("abcdefghijk");
            text[at] = QChar(beyond);
            QTest::addRow("U+%04X at %d", unsigned(beyond), at) << text;
        }
    }
}

void tst_latin1Text::sameAsToLatin1()
{
    QFETCH(QString, text);
    const QByteArray expected = text.toLatin1();
    QCOMPARE(latin1Text(text), std::string(expected.constData(), std::size_t(expected.size())));
}

QTEST_GUILESS_MAIN(tst_latin1Text)
#include "tst_latin1Text.moc"
