/*
 * Feeds readRegistryFile with files built in memory and compares the keys, values, error text and
 * error line it returns with the expected ones. Entries are compared as text lines, so a failed
 * comparison shows path, name, type and bytes together. The round trip takes its input from
 * registryFileText and holds reader and writer to each other; the other tests spell out the bytes
 * themselves, so a mistake shared by both sides cannot hide there. Column names and types in a
 * _data slot must match the QFETCH lines of the test it serves.
 */
#include "export/registryFileReader.h"
#include "export/registryFileWriter.h"

#include <QStringEncoder>
#include <QtTest>

namespace {
// QStringEncoder writes no byte order mark unless a flag asks for it, so FF FE, the little-endian
// mark, is put in front by hand.
QByteArray utf16WithBom(const QString& text)
{
    return QByteArray("\xff\xfe", 2) + QStringEncoder(QStringConverter::Utf16LE).encode(text);
}

// The bytes go in as hex, so zeros stay visible and a wrong type is told from wrong data: a dword
// 7 ends in "|4|07000000".
QString described(const registryFileEntry& entry)
{
    return entry.keyPath + QLatin1Char('|') + entry.valueName + QLatin1Char('|') + QString::number(entry.type)
        + QLatin1Char('|') + QString::fromLatin1(entry.data.toHex());
}

// Keeps the order of the entries, so comparing two such lists also checks the order in which
// values were read.
QStringList described(const QList<registryFileEntry>& entries)
{
    QStringList lines;
    for (const registryFileEntry& entry : entries)
        lines.append(described(entry));
    return lines;
}
}  // namespace

class tst_registryFileReader : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheWriterWrites();
    void toleratesEncodingsAndHandEditing_data();
    void toleratesEncodingsAndHandEditing();
    void keysWithoutValuesAreKept();
    void manyKeysAreEachKeptOnce();
    void refusesNonsenseWithItsLine_data();
    void refusesNonsenseWithItsLine();
};

void tst_registryFileReader::readsWhatTheWriterWrites()
{
    // These entries sit where a round trip could lose something: a number with the top bit set,
    // four bytes typed as binary instead of dword, a nameless value whose text holds an umlaut,
    // quotes and a backslash, and a binary value without bytes.
    const QList<registryFileEntry> written{
        registryFileEntry::fourBytes("SYSTEM\\Video\\0000", "OGL_Anisotropy", int(platform::regDword), 0xfffffffe),
        registryFileEntry::fourBytes("SYSTEM\\Video\\0000", "Mask", int(platform::regBinary), 0x80),
        registryFileEntry::text("SYSTEM\\Video\\0001", "", QString::fromUtf8("Ä \"quoted\" \\ path")),
        registryFileEntry{"SYSTEM\\Video\\0001", "Empty binary", int(platform::regBinary), QByteArray()}};
    const registryFileReadResult read = readRegistryFile(registryFileText(written));
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(described(read.content.values), described(written));
    // Four values lie under two keys, and a key is listed once, in the order of its first
    // appearance.
    QCOMPARE(read.content.keys, (QStringList{"SYSTEM\\Video\\0000", "SYSTEM\\Video\\0001"}));
}

void tst_registryFileReader::toleratesEncodingsAndHandEditing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");

    // Three differently written files must give this one line: the hive name is gone from the
    // path, and 7 is held as four bytes, lowest first.
    const QStringList dwordSeven{"SYSTEM\\Video\\0000|OGL_Level|4|07000000"};
    QTest::addRow("UTF-16 with BOM and CRLF")
        << utf16WithBom("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SYSTEM\\Video\\0000]\r\n"
                        "\"OGL_Level\"=dword:00000007\r\n")
        << dwordSeven;
    // With no mark in front, the encoding has to be told from the bytes alone. This row also uses
    // the short hive name and a dword of one digit.
    QTest::addRow("UTF-16 without BOM")
        << QByteArray(QStringEncoder(QStringConverter::Utf16LE)
                          .encode(QStringLiteral("Windows Registry Editor Version 5.00\n[HKLM\\SYSTEM\\Video\\0000]\n"
                                                 "\"OGL_Level\"=dword:7\n")))
        << dwordSeven;
    QTest::addRow("UTF-8 with BOM, LF, comments, blank lines and short dword")
        << QByteArray("\xef\xbb\xbfWindows Registry Editor Version 5.00\n; seeded by hand\n\n"
                      "[HKEY_LOCAL_MACHINE\\SYSTEM\\Video\\0000]\n  ; the level\n\"OGL_Level\" = DWORD:7  \n")
        << dwordSeven;
    // The literal is split before the last letter because a hex escape takes every hex digit that
    // follows, and "e" is one. The value is hexadecimal, so 00000010 is 16 and its first byte is
    // 10.
    QTest::addRow("ANSI REGEDIT4 with a Latin-1 name")
        << QByteArray("REGEDIT4\r\n\r\n[hkey_local_machine\\SYSTEM\\Video\\0000]\r\n\"Gr\xf6\xdf" "e\"=dword:00000010\r\n")
        << QStringList{QString::fromUtf8("SYSTEM\\Video\\0000|Größe|4|10000000")};
    // Plain hex gives type 3, while hex(4) names its type itself. The value "After" shows that the
    // reader finds its way out of a continued list.
    QTest::addRow("hex continued over lines")
        << QByteArray("Windows Registry Editor Version 5.00\r\n\r\n[HKLM\\SYSTEM\\Video\\0000]\r\n"
                      "\"Table\"=hex:01,02,\\\r\n  03,04,\\\r\n  05\r\n\"After\"=hex(4):01,00,00,00\r\n")
        << QStringList{"SYSTEM\\Video\\0000|Table|3|0102030405", "SYSTEM\\Video\\0000|After|4|01000000"};
}

void tst_registryFileReader::toleratesEncodingsAndHandEditing()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    const registryFileReadResult read = readRegistryFile(file);
    QVERIFY2(read.ok(), qPrintable(QStringLiteral("line %1: %2").arg(read.errorLine).arg(read.error)));
    QCOMPARE(described(read.content.values), expected);
}

void tst_registryFileReader::keysWithoutValuesAreKept()
{
    // The third key repeats the first in other letter case. It adds nothing, and the spelling met
    // first is the one kept.
    const registryFileReadResult read = readRegistryFile(
        "Windows Registry Editor Version 5.00\n[HKLM\\SYSTEM\\Video]\n[HKLM\\SYSTEM\\Video\\0000]\n[HKLM\\system\\video]\n");
    QVERIFY(read.ok());
    QCOMPARE(read.content.keys, (QStringList{"SYSTEM\\Video", "SYSTEM\\Video\\0000"}));
    QVERIFY(read.content.values.isEmpty());
}

// An export of a whole hive names a great many keys; each is looked up among those named before.
void tst_registryFileReader::manyKeysAreEachKeptOnce()
{
    // The number is large so that a slow lookup shows: comparing each key with all keys before it
    // would take about 200000 * 200000 / 2, or 20 billion, comparisons.
    constexpr int keyCount = 200000;
    QByteArray file("Windows Registry Editor Version 5.00\n");
    for (int key = 0; key < keyCount; ++key)
        file += "[HKLM\\SOFTWARE\\Key" + QByteArray::number(key) + "]\n\"V\"=dword:1\n";
    // Names 200 of the keys again in other letter case and without values, so neither count may
    // grow and Key199999 must stay the last key.
    for (int key = 0; key < keyCount; key += 1000)
        file += "[hklm\\software\\KEY" + QByteArray::number(key) + "]\n";
    const registryFileReadResult read = readRegistryFile(file);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.content.keys.size(), keyCount);
    QCOMPARE(read.content.keys.last(), QStringLiteral("SOFTWARE\\Key199999"));
    QCOMPARE(read.content.values.size(), keyCount);
}

void tst_registryFileReader::refusesNonsenseWithItsLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    // A fragment that the message has to contain, so the rest of its wording can change without
    // touching the rows.
    QTest::addColumn<QString>("reason");

    const QByteArray header("Windows Registry Editor Version 5.00\n\n[HKLM\\SYSTEM\\Video\\0000]\n");
    QTest::addRow("empty file") << QByteArray() << 0 << "empty";
    QTest::addRow("no header") << QByteArray("\n[HKLM\\SYSTEM]\n") << 2 << "not a registry file";
    QTest::addRow("value before any key") << QByteArray("REGEDIT4\n\"A\"=dword:1\n") << 2 << "before the first key";
    QTest::addRow("another hive") << QByteArray("REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n") << 2 << "HKEY_CURRENT_USER";
    QTest::addRow("key deletion") << QByteArray("REGEDIT4\n\n\n[-HKLM\\SYSTEM]\n") << 4 << "deleting keys";
    QTest::addRow("value deletion") << header + "\"A\"=-\n" << 4 << "deleting values";
    QTest::addRow("empty key part") << QByteArray("REGEDIT4\n[HKLM\\SYSTEM\\\\Video]\n") << 2 << "empty part";
    QTest::addRow("unclosed key") << QByteArray("REGEDIT4\n[HKLM\\SYSTEM\n") << 2 << "end with ]";
    // The number would be 1 and fit easily; it is the count of digits that is refused.
    QTest::addRow("dword of nine digits") << header + "\"A\"=dword:000000001\n" << 4 << "1 to 8 hexadecimal digits";
    QTest::addRow("dword not hexadecimal") << header + "\"A\"=dword:12g4\n" << 4 << "1 to 8 hexadecimal digits";
    QTest::addRow("byte of three digits") << header + "\"A\"=hex:01,100\n" << 4 << "\"100\"";
    QTest::addRow("byte list with a gap") << header + "\"A\"=hex:01,,02\n" << 4 << "hexadecimal pairs";
    QTest::addRow("unclosed quote") << header + "\"A=dword:1\n" << 4 << "not closed";
    QTest::addRow("unknown escape") << header + "\"A\\n\"=dword:1\n" << 4 << "backslash";
    QTest::addRow("no equals sign") << header + "\"A\" dword:1\n" << 4 << "= expected";
    QTest::addRow("unknown data") << header + "\"A\"=qword:1\n" << 4 << "unknown value data";
    QTest::addRow("text after a string") << header + "\"A\"=\"x\" y\n" << 4 << "after the closing quote";
    QTest::addRow("continuation at the end") << header + "\"A\"=hex:01,\\\n" << 4 << "ends inside a value";
    QTest::addRow("error line of a continued value") << header + "\n\"A\"=hex:01,\\\n  zz\n" << 5 << "\"zz\"";
    QTest::addRow("a stray word") << header + "OGL_Level=1\n" << 4 << "not a key, a value or a comment";

    const QString wideHeader = QString::fromLatin1(header);
    const QByteArray wideDword = utf16WithBom(wideHeader + "\"A\"=dword:00000010");
    // Half of the last "0" is missing. A reader that dropped the odd byte would see dword:0000001,
    // which is valid, and take 1 for 16.
    QTest::addRow("UTF-16 cut inside the last character") << wideDword.chopped(1) << 4 << "odd number of bytes";
    QTest::addRow("UTF-16 without BOM cut inside a character")
        << QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(wideHeader + "\n\"A\"=dword:00000010")).chopped(1)
        << 5
        << "odd number of bytes";
    QTest::addRow("UTF-16 with a lone high surrogate")
        << utf16WithBom(wideHeader + "\"A\"=\"x" + QChar(0xd800) + "\"\n") << 4 << "surrogate";
    QTest::addRow("UTF-16 with a lone low surrogate")
        << utf16WithBom(wideHeader + QChar(0xdc00) + "\n") << 4 << "surrogate";
    QTest::addRow("UTF-16 ending in a high surrogate")
        << utf16WithBom(wideHeader + "\"A\"=\"x" + QChar(0xd800)) << 4 << "surrogate";
    // The mark settles that the file is UTF-8, where the byte FF cannot occur. Bytes above 7F are
    // accepted in the REGEDIT4 row of the other table, which is read as Latin-1.
    QTest::addRow("UTF-8 BOM with a byte that is not UTF-8")
        << QByteArray("\xef\xbb\xbf") + header + "\"A\"=\"\xff\"\n" << 4 << "not UTF-8";
    // The zero is added as a single char, since a QByteArray made from a plain literal ends at the
    // first zero.
    QTest::addRow("NUL in the key path")
        << QByteArray("REGEDIT4\n[HKLM\\SYSTEM\\Vid") + '\0' + "eo]\n\"A\"=dword:1\n" << 2
        << "control character U+0000";
    QTest::addRow("tab in the key path") << QByteArray("REGEDIT4\n\n[HKLM\\SYSTEM\\Vid\teo]\n") << 3
                                         << "control character U+0009";
}

void tst_registryFileReader::refusesNonsenseWithItsLine()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const registryFileReadResult read = readRegistryFile(file);
    QVERIFY(!read.ok());
    QCOMPARE(read.errorLine, line);
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    QVERIFY(read.content.values.isEmpty());
    QVERIFY(read.content.keys.isEmpty());
}

// Runs on QCoreApplication, without a display. The moc output is included below because a class
// with Q_OBJECT declared in a source file has its meta-object code compiled along with it.
QTEST_GUILESS_MAIN(tst_registryFileReader)
#include "tst_registryFileReader.moc"
