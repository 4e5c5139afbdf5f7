#include "machine/fileAtOffset.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Pieces of one open file read at their offsets, as a large file's threads read them: each gives
// its own bytes and leaves the file's position where it was; a piece past the end fails.
class tst_fileAtOffset : public QObject {
    Q_OBJECT

private slots:
    void readsPieces_data();
    void readsPieces();
};

void tst_fileAtOffset::readsPieces_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("read");
    QTest::addRow("start") << qint64(0) << qint64(10) << true;
    QTest::addRow("middle") << qint64(1000) << qint64(3000) << true;
    QTest::addRow("to the end") << qint64(9990) << qint64(10) << true;
    QTest::addRow("nothing") << qint64(5) << qint64(0) << true;
    QTest::addRow("over the end") << qint64(9995) << qint64(10) << false;
    QTest::addRow("past the end") << qint64(10000) << qint64(1) << false;
}

void tst_fileAtOffset::readsPieces()
{
    QFETCH(qint64, offset);
    QFETCH(qint64, length);
    QFETCH(bool, read);
    QTemporaryDir folder;
    QByteArray bytes(10000, Qt::Uninitialized);
    for (qsizetype at = 0; at < bytes.size(); ++at)
        bytes[at] = char(at * 7 + at / 251);
    QFile file(folder.filePath(QStringLiteral("file.bin")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.flush());
    QVERIFY(file.seek(42));

    QByteArray piece(length, '\0');
    QCOMPARE(readFileAt(file, offset, piece.data(), length), read);
    if (read)
        QCOMPARE(piece, bytes.mid(offset, length));
    QCOMPARE(file.pos(), qint64(42));
}

QTEST_GUILESS_MAIN(tst_fileAtOffset)
#include "tst_fileAtOffset.moc"
