/*
 * Writes files of chosen sizes into a temporary folder and compares what fileContent returns with
 * the bytes written.
 */
#include "model/fileContent.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// A file reads back byte for byte whatever its size: read in one, or in pieces on several threads,
// the last piece longer than the others.
class tst_fileContent : public QObject {
    Q_OBJECT

private slots:
    void readsEveryByte_data();
    void readsEveryByte();
    void missingFileIsNone();

private:
    // The folder and its files are removed when the test object is destroyed.
    QTemporaryDir folder;
};

void tst_fileContent::readsEveryByte_data()
{
    QTest::addColumn<qsizetype>("size");
    constexpr qsizetype kibibyte = 1024;
    QTest::addRow("empty") << qsizetype(0);
    QTest::addRow("one byte") << qsizetype(1);
    // The sizes lie just below, at and above 4194304 bytes. Five bytes more do not divide by four,
    // so the last piece must take the remainder.
    QTest::addRow("just under the size read in pieces") << 4096 * kibibyte - 1;
    QTest::addRow("the size read in pieces") << 4096 * kibibyte;
    QTest::addRow("four pieces and a few bytes") << 4096 * kibibyte + 5;
    QTest::addRow("four pieces, odd") << 6 * 1024 * kibibyte + 3;
}

void tst_fileContent::readsEveryByte()
{
    QFETCH(qsizetype, size);
    QByteArray bytes(size, Qt::Uninitialized);
    // Seeded with the size, so a failing row meets the same bytes again.
    QRandomGenerator random{quint32(size)};
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    const QString path = folder.filePath(QStringLiteral("file.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), size);
    // Closing flushes the buffered bytes before the file is read.
    file.close();

    const std::optional<QByteArray> content = fileContent(path);
    // An empty file must also give a value; none is kept for files that cannot be read.
    QVERIFY(content);
    QCOMPARE(content->size(), size);
    QVERIFY(*content == bytes);
}

void tst_fileContent::missingFileIsNone()
{
    QVERIFY(!fileContent(folder.filePath(QStringLiteral("none.xml"))));
}

QTEST_GUILESS_MAIN(tst_fileContent)
#include "tst_fileContent.moc"
