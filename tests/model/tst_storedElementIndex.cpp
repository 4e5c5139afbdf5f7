/*
 * Builds small configuration files in memory, parses them and checks that a lookup by name gives
 * the index of the first element of that name under Private, or -1. One test takes its sizes from
 * a data function and compares every element of a generated file; the other covers an index that
 * holds no elements.
 */
#include "model/storedElementIndex.h"
#include "xml/xmlDocument.h"

#include <QTest>

// Which element of the previous file's "Private" each name finds: the first of that name in
// document order, among thousands of names, repeated names and names that differ only slightly.
class tst_storedElementIndex : public QObject {
    Q_OBJECT

private slots:
    void firstOfEachName_data();
    void firstOfEachName();
    void noPrivateSection();
};

void tst_storedElementIndex::firstOfEachName_data()
{
    QTest::addColumn<int>("elementCount");
    QTest::addColumn<int>("distinctNames");
    QTest::addRow("one element") << 1 << 1;
    QTest::addRow("every name once, past the first table") << 3000 << 3000;
    // With 700 names, elements 0, 700, 1400, 2100 and 2800 are all OGL_Setting0, and each must
    // report 0 as its first.
    QTest::addRow("names repeated") << 3000 << 700;
}

void tst_storedElementIndex::firstOfEachName()
{
    QFETCH(int, elementCount);
    QFETCH(int, distinctNames);
    QByteArray file = "<Config><Private>";
    for (int element = 0; element < elementCount; ++element) {
        // The name wraps around but the text does not: element 701 of 700 names is OGL_Setting1
        // with text 701, so the text still tells repeated names apart.
        const QByteArray name = "OGL_Setting" + QByteArray::number(element % distinctNames);
        file += '<' + name + '>' + QByteArray::number(element) + "</" + name + '>';
    }
    file += "</Private></Config>";
    xmlDocument document;
    QVERIFY(document.read(file));
    const storedElementIndex stored(document);
    QCOMPARE(stored.count(), elementCount);
    for (int element = 0; element < elementCount; ++element) {
        const int first = element % distinctNames;
        QCOMPARE(stored.name(element), QStringLiteral("OGL_Setting%1").arg(first));
        QCOMPARE(stored.text(element), QString::number(element));
        QCOMPARE(stored.firstOfName(element), first);
        QCOMPARE(stored.first(stored.name(element)), first);
    }
    // Three near misses: the number just past the last name used, another letter case, and the
    // bare prefix.
    QCOMPARE(stored.first(QStringLiteral("OGL_Setting%1").arg(distinctNames)), -1);
    QCOMPARE(stored.first(QStringLiteral("ogl_setting0")), -1);
    QCOMPARE(stored.first(QStringLiteral("OGL_Setting")), -1);
}

void tst_storedElementIndex::noPrivateSection()
{
    xmlDocument document;
    QVERIFY(document.read("<Config><Other><A>1</A></Other></Config>"));
    const storedElementIndex stored(document);
    QCOMPARE(stored.count(), 0);
    QCOMPARE(stored.first(QStringLiteral("A")), -1);
    // An index built without a document must answer lookups too.
    QCOMPARE(storedElementIndex().first(QStringLiteral("A")), -1);
}

QTEST_GUILESS_MAIN(tst_storedElementIndex)
#include "tst_storedElementIndex.moc"
