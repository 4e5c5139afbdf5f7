/*
 * Turns lists of entries into registry file text with registryFileText and compares the result
 * with stored .reg files. A row names its entries and its golden file; goldenMismatch returns an
 * empty text when both agree, and otherwise its text becomes the failure message.
 */
#include "export/registryFileEntry.h"
#include "export/registryFileWriter.h"
#include "goldenFile.h"

#include <QtTest>

using entryList = QList<registryFileEntry>;

class tst_registryFileWriter : public QObject {
    Q_OBJECT

private slots:
    void goldenFiles_data();
    void goldenFiles();
};

void tst_registryFileWriter::goldenFiles_data()
{
    QTest::addColumn<entryList>("entries");
    QTest::addColumn<QString>("golden");

    const QString adapterKey =
        QStringLiteral("SYSTEM\\CurrentControlSet\\Control\\Video\\{6F2A3C10-5B7E-4D21-9A43-0C8E1F7B2D55}\\0000");
    // The value -2 is passed as its 32-bit pattern 0xfffffffe. 0x12345678 consists of four
    // different bytes, so any change of byte order shows in the file.
    QTest::addRow("dword and binary of one adapter")
        << entryList{registryFileEntry::fourBytes(adapterKey, "OGL_Anisotropy", int(platform::regDword), 4),
                     registryFileEntry::fourBytes(adapterKey, "OGL_SampleCountMask", int(platform::regBinary), 0xff),
                     registryFileEntry::fourBytes(adapterKey, "OGL_NegativeBias", int(platform::regDword),
                                                  static_cast<quint32>(-2)),
                     registryFileEntry::fourBytes(adapterKey, "OGL_BinaryHigh", int(platform::regBinary), 0x12345678)}
        << "adapter-dword-and-binary.reg";
    // The key of "Third" is that of "First" in other letter case, with another key in between. A
    // writer that opened a section at every change of path would write three instead of two.
    QTest::addRow("values grouped under their key, keys matched without case")
        << entryList{registryFileEntry::fourBytes("SYSTEM\\Video\\0000", "First", int(platform::regDword), 1),
                     registryFileEntry::fourBytes("SYSTEM\\Video\\0001", "Second", int(platform::regDword), 2),
                     registryFileEntry::fourBytes("system\\VIDEO\\0000", "Third", int(platform::regDword), 3)}
        << "keys-grouped-in-first-order.reg";
    // The length 6 for "Multi" is needed because the bytes contain zeros; without it the array
    // would end after "A".
    QTest::addRow("escaped names, default value, text and other types")
        << entryList{registryFileEntry::fourBytes("SOFTWARE\\Test", "", int(platform::regDword), 42),
                     registryFileEntry::fourBytes("SOFTWARE\\Test", "Quote\"and\\slash", int(platform::regBinary),
                                                  0x04030201),
                     registryFileEntry::fourBytes("SOFTWARE\\Test", QString::fromUtf8("Größe"),
                                                  int(platform::regDword), 16),
                     registryFileEntry::text("SOFTWARE\\Test", "DriverDesc", "Display \"A\" \\ B"),
                     registryFileEntry{"SOFTWARE\\Test", "Multi", 7, QByteArray("A\0\0\0\0\0", 6)}}
        << "names-escaped-and-default-value.reg";
    QTest::addRow("no values: the header alone") << entryList{} << "no-values.reg";
}

void tst_registryFileWriter::goldenFiles()
{
    QFETCH(entryList, entries);
    QFETCH(QString, golden);
    // The folder is joined to "/reg/" by the compiler, so TEST_DATA_DIR has to be defined as a
    // string literal.
    const QString mismatch = goldenMismatch(registryFileText(entries), QStringLiteral(TEST_DATA_DIR "/reg/") + golden);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_GUILESS_MAIN(tst_registryFileWriter)
#include "tst_registryFileWriter.moc"
