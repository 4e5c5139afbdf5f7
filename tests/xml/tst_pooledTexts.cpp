#include "xml/pooledTexts.h"

#include <QTest>

#include <vector>

// Texts kept in shared blocks read as the texts given, keep null and empty apart, outlive the pool,
// and change each on its own.
class tst_pooledTexts : public QObject {
    Q_OBJECT

private slots:
    void keptAsGiven();
    void changedAlone();
};

void tst_pooledTexts::keptAsGiven()
{
    // Enough texts, of every length up to past the longest pooled one, to fill several blocks.
    std::vector<QString> given;
    for (int length = 0; length < 300; ++length)
        given.push_back(QString(length, QChar(u'a' + length % 26)));
    std::vector<QString> kept;
    {
        pooledTexts pool;
        for (int round = 0; round < 30; ++round) {
            for (const QString& text : given)
                kept.push_back(pool.kept(text));
        }
        QVERIFY(pool.kept(QStringView()).isNull());
        QVERIFY(!pool.kept(QStringView(u"")).isNull());
        QVERIFY(pool.kept(QStringView(u"")).isEmpty());
    }
    for (std::size_t at = 0; at < kept.size(); ++at) {
        const QString& expected = given[at % given.size()];
        QCOMPARE(kept[at], expected);
        QCOMPARE(kept[at].isNull(), expected.isNull());
        // Ends in '\0' as any QString's data does.
        QCOMPARE(kept[at].utf16()[kept[at].size()], u'\0');
    }
}

void tst_pooledTexts::changedAlone()
{
    pooledTexts pool;
    QString first = pool.kept(u"one two");
    QString second = pool.kept(u"three");
    const QString copy = first;
    first.remove(QLatin1Char(' '));
    first.append(QStringLiteral("more"));
    QCOMPARE(first, QStringLiteral("onetwomore"));
    QCOMPARE(copy, QStringLiteral("one two"));
    QCOMPARE(second, QStringLiteral("three"));
    // The last string left of a block may change in place: nothing else reads that block.
    QString last;
    {
        pooledTexts own;
        last = own.kept(u"alone");
        QString other = own.kept(u"gone");
    }
    last.append(QStringLiteral(" still"));
    QCOMPARE(last, QStringLiteral("alone still"));
    QCOMPARE(second, QStringLiteral("three"));
}

QTEST_GUILESS_MAIN(tst_pooledTexts)
#include "tst_pooledTexts.moc"
