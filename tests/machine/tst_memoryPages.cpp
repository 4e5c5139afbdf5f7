#include "machine/memoryPages.h"

#include <QTest>

#include <vector>

// Backing memory is a request to the system only: a block keeps what it holds, in one part or in
// several, however its start and length fall on pages.
class tst_memoryPages : public QObject {
    Q_OBJECT

private slots:
    void contentsStay_data();
    void contentsStay();
};

void tst_memoryPages::contentsStay_data()
{
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<qsizetype>("length");
    QTest::addRow("less than a page") << qsizetype(5) << qsizetype(100);
    QTest::addRow("pages, odd ends") << qsizetype(3) << qsizetype(3 * 4096 + 7);
    QTest::addRow("in parts, odd ends") << qsizetype(11) << qsizetype((5 << 20) + 13);
}

void tst_memoryPages::contentsStay()
{
    QFETCH(qsizetype, offset);
    QFETCH(qsizetype, length);
    std::vector<unsigned char> block(std::size_t(offset + length + 64));
    for (std::size_t at = 0; at < block.size(); ++at)
        block[at] = static_cast<unsigned char>(at * 31 + 7);
    const std::vector<unsigned char> before = block;
    backWithMemory(block.data() + offset, std::size_t(length));
    backWithMemoryAtOnce(block.data() + offset, std::size_t(length));
    QVERIFY(block == before);
    block[std::size_t(offset)] = 1;
    QCOMPARE(block[std::size_t(offset)], static_cast<unsigned char>(1));
}

QTEST_GUILESS_MAIN(tst_memoryPages)
#include "tst_memoryPages.moc"
