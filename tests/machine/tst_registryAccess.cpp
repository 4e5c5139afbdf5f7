/*
 * These tests check how registry values turn into text and back, and that the quicker ways of
 * reading and writing agree with single calls. Each test sets up a testMachineStore, takes a
 * target for the local or a named computer, and fills keys and values straight into the store. It
 * then acts through registryRead, registryWrite, a registryReader or a registryWriteSession, and
 * compares the text given or the raw bytes left in the store. The store is made anew in each test
 * function, and so for each data row, which keeps one row's writes from reaching the next.
 */
#include "common/testMachineStore.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/registryValueReader.h"
#include "machine/startupTarget.h"

#include <QTest>

namespace {

// Ends in 0000: the tests that need a second adapter key replace the last character by 1 and get
// the sibling 0001.
const QString adapterKey = QStringLiteral("System\\CurrentControlSet\\Control\\Video\\{A}\\0000");
const QString valueName = QStringLiteral("OGL_Setting");
// Put into an output text before a read that may fail, so that a failed read which still writes to
// its output shows.
const QString unchanged = QStringLiteral("unchanged");
// The value every write test starts from, so that a refused write shows as a kept value.
const QByteArray previousBytes = QByteArray::fromHex("34120000");

// Gives the raw bytes the store holds, past the read functions under test. A value that is not
// there gives an empty array, as would a value without data, and leaves *type as it was; the
// callers use the empty result as "nothing was stored".
QByteArray stored(const testMachineStore& store, const QString& key, const QString& name, int* type = nullptr,
                  const QString& computer = testMachineStore::local)
{
    int storedType = 0;
    QByteArray data;
    if (!store.storedValue(key, name, &storedType, &data, computer))
        return {};
    if (type)
        *type = storedType;
    return data;
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name and "_data". QFETCH finds a
// column by name and needs the very type given to addColumn, so a renamed or retyped column has to
// change in both places.
class tst_registryAccess : public QObject {
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void readText_data();
    void readText();
    void write_data();
    void write();
    void missingKey();
    void namesIgnoreLetterCase();
    void namesFoldOnlyAsciiLetters_data();
    void namesFoldOnlyAsciiLetters();
    void remoteComputer();
    void unreachableComputer_data();
    void unreachableComputer();
    void writesOfOneSession();
    void readsOfOneReader();
    void readEachAsReadReads_data();
    void readEachAsReadReads();
};

void tst_registryAccess::readNumber_data()
{
    // The type the value is stored with and the type the read asks for are separate columns, so
    // that a row can let them differ.
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("readType");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    // The bytes are little-endian and read as a signed 32-bit number: 10 00 00 00 is 0x00000010,
    // so 16, while 00 00 00 80 is 0x80000000 and gives -2147483648.
    QTest::addRow("dword FF FF FF FF is -1") << 4 << QByteArray::fromHex("ffffffff") << 4 << true << "-1";
    QTest::addRow("dword 10 00 00 00 is 16") << 4 << QByteArray::fromHex("10000000") << 4 << true << "16";
    QTest::addRow("dword top bit is negative") << 4 << QByteArray::fromHex("00000080") << 4 << true << "-2147483648";
    QTest::addRow("binary of 4 bytes with code 3") << 3 << QByteArray::fromHex("ff000000") << 3 << true << "255";
    QTest::addRow("stored type not examined") << 3 << QByteArray::fromHex("07000000") << 4 << true << "7";
    // Two bytes 34 12 fill the low half and the rest counts as zero: 0x00001234 is 4660.
    QTest::addRow("shorter value reads zero-filled") << 3 << QByteArray::fromHex("3412") << 4 << true << "4660";
    // More than four bytes do not fit the number. The read has to fail and not give the first four
    // bytes, which would be 1; the next row asks the same with the other type code.
    QTest::addRow("binary of 8 bytes with code 3") << 3 << QByteArray::fromHex("0100000002000000") << 3 << false
                                                   << unchanged;
    QTest::addRow("binary of 8 bytes with code 4") << 3 << QByteArray::fromHex("0100000002000000") << 4 << false
                                                   << unchanged;
}

void tst_registryAccess::readNumber()
{
    QFETCH(int, storedType);
    QFETCH(QByteArray, data);
    QFETCH(int, readType);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(adapterKey);
    store.setValue(adapterKey, valueName, storedType, data);

    QString out = unchanged;
    QCOMPARE(registryRead(target, adapterKey, valueName, readType, &out), ok);
    if (ok)
        QCOMPARE(out, text);
    QString missing = unchanged;
    // The key exists here and only the value name does not; missingKey covers the case where the
    // key itself is absent.
    QVERIFY(!registryRead(target, adapterKey, QStringLiteral("missing"), readType, &missing));
}

void tst_registryAccess::readText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    // The length is given wherever the zero byte belongs to the data, since QByteArray built from
    // a bare literal stops at the first zero. Here six characters and the zero make 7.
    QTest::addRow("text and its zero") << QByteArray("D:\\Win", 7) << true << "D:\\Win";
    // The limit counts the terminating zero: 511 letters and the zero are 512 bytes and still
    // read, one letter more is refused whole and not cut short.
    QTest::addRow("512 bytes with the zero") << QByteArray(511, 'a') + '\0' << true << QString(511, 'a');
    QTest::addRow("513 bytes") << QByteArray(512, 'a') + '\0' << false << unchanged;
    QTest::addRow("stops at the first zero") << QByteArray("ab\0cd\0", 6) << true << "ab";
    QTest::addRow("without a terminating zero") << QByteArray("C:\\Windows") << true << "C:\\Windows";
    // Byte FC alone is U+00FC in Latin-1 but no valid UTF-8, so this row fails if the text is ever
    // decoded as UTF-8.
    QTest::addRow("Latin-1 bytes") << QByteArray("C:\\F\xfc r\0", 7) << true << QStringLiteral("C:\\F\u00fc r");
}

void tst_registryAccess::readText()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(adapterKey);
    store.setValue(adapterKey, valueName, platform::regSz, data);

    QString out = unchanged;
    QCOMPARE(registryRead(target, adapterKey, valueName, textValueType, &out), ok);
    // Compared for refused rows too: their expected text is the one put in beforehand, which
    // proves that a refused read leaves the output alone.
    QCOMPARE(out, text);
}

void tst_registryAccess::write_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    // Empty bytes mean that the write must be refused; no accepted row stores empty data.
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("hexadecimal 0x10") << "0x10" << 4 << QByteArray::fromHex("10000000");
    QTest::addRow("upper-case 0X1f") << "0X1f" << 4 << QByteArray::fromHex("1f000000");
    // Prefixes choose the base as in C: 0x is hexadecimal and a leading 0 is octal, so 010 is 8.
    // The row "08" further down is refused for the same reason and not taken as decimal 8.
    QTest::addRow("octal 010") << "010" << 4 << QByteArray::fromHex("08000000");
    QTest::addRow("decimal 10") << "10" << 4 << QByteArray::fromHex("0a000000");
    QTest::addRow("zero") << "0" << 4 << QByteArray::fromHex("00000000");
    QTest::addRow("minus one") << "-1" << 4 << QByteArray::fromHex("ffffffff");
    // -0x10 is -16, in two's complement 0xFFFFFFF0, stored low byte first as F0 FF FF FF.
    QTest::addRow("negative hexadecimal") << "-0x10" << 4 << QByteArray::fromHex("f0ffffff");
    QTest::addRow("plus sign and blanks") << " +12 " << 4 << QByteArray::fromHex("0c000000");
    QTest::addRow("code 3 is REG_BINARY") << "5" << 3 << QByteArray::fromHex("05000000");
    QTest::addRow("smallest signed") << "-2147483648" << 4 << QByteArray::fromHex("00000080");
    // Accepted numbers run from -2147483648 to 4294967295, the signed and unsigned 32-bit ranges
    // joined. So 0x80000000 and -2147483648 are both taken and leave the same four bytes.
    QTest::addRow("bit 31 as unsigned 0x80000000") << "0x80000000" << 4 << QByteArray::fromHex("00000080");
    QTest::addRow("largest unsigned") << "4294967295" << 4 << QByteArray::fromHex("ffffffff");
    QTest::addRow("bit field of a REG_BINARY") << "0xfffffffe" << 3 << QByteArray::fromHex("feffffff");
    QTest::addRow("free text") << "hello" << 4 << QByteArray();
    QTest::addRow("empty text") << "" << 4 << QByteArray();
    QTest::addRow("prefix without digits") << "0x" << 4 << QByteArray();
    QTest::addRow("8 is no octal digit") << "08" << 4 << QByteArray();
    QTest::addRow("number and text") << "12abc" << 4 << QByteArray();
    QTest::addRow("beyond unsigned 32 bits") << "4294967296" << 4 << QByteArray();
    QTest::addRow("below signed 32 bits") << "-2147483649" << 4 << QByteArray();
    // The digits alone would fit in 32 bits, but with the sign the number is -2147483649, one
    // below the lowest accepted. The range has to be judged after the sign is applied.
    QTest::addRow("negative beyond signed as hexadecimal") << "-0x80000001" << 4 << QByteArray();
}

void tst_registryAccess::write()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(adapterKey);
    // The value exists beforehand with known bytes and type, so a refused write can be told from
    // one that stored zero or removed the value.
    store.setValue(adapterKey, valueName, platform::regDword, previousBytes);

    QCOMPARE(registryWrite(target, adapterKey, valueName, type, text), !bytes.isEmpty());
    int storedType = 0;
    const QByteArray data = stored(store, adapterKey, valueName, &storedType);
    QCOMPARE(data, bytes.isEmpty() ? previousBytes : bytes);
    // An accepted write also replaces the stored type: the rows with code 3 turn the earlier
    // REG_DWORD into REG_BINARY.
    QCOMPARE(storedType, bytes.isEmpty() ? int(platform::regDword) : type);

    // A save records the text a read gives of what it wrote without reading it back.
    std::string told;
    // The recorded text is the one a read gives, not the one typed: "0x10" becomes "16", and
    // "4294967295" becomes "-1" because its bytes FF FF FF FF read as signed. If the two ways
    // differed, a save would record a value that the next load does not find.
    QCOMPARE(registryTextAsRead(type, text, told), !bytes.isEmpty());
    QString read;
    if (!bytes.isEmpty()) {
        QVERIFY(registryRead(target, adapterKey, valueName, type, &read));
        QCOMPARE(QString::fromLatin1(told), read);
    }
}

void tst_registryAccess::missingKey()
{
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    // The store is reachable and holds a key, so the failures below come from the absent adapter
    // key and not from an empty store.
    store.addKey(QStringLiteral("System"));
    const QString missingKey = adapterKey;

    QString out = unchanged;
    QVERIFY(!registryRead(target, missingKey, valueName, 4, &out));
    QVERIFY(!registryRead(target, missingKey, valueName, textValueType, &out));
    QCOMPARE(out, unchanged);
    // A write must not create the key it names. The store lookup and the last read confirm that
    // nothing appeared.
    QVERIFY(!registryWrite(target, missingKey, valueName, 4, QStringLiteral("1")));
    int type = 0;
    QByteArray data;
    QVERIFY(!store.storedValue(missingKey, valueName, &type, &data));
    QVERIFY(!registryRead(target, missingKey, valueName, 4, &out));
}

void tst_registryAccess::namesIgnoreLetterCase()
{
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(adapterKey);
    store.setDword(adapterKey, valueName, 3);
    const QString otherCaseKey = adapterKey.toUpper();
    const QString otherCaseName = valueName.toLower();

    QString out;
    QVERIFY(registryRead(target, otherCaseKey, otherCaseName, 4, &out));
    QCOMPARE(out, QStringLiteral("3"));
    QVERIFY(registryWrite(target, otherCaseKey, otherCaseName, 4, QStringLiteral("9")));
    QCOMPARE(stored(store, adapterKey, valueName), QByteArray::fromHex("09000000"));
    // A new value under a key path in other case has to land in the existing key; the lookup that
    // follows asks for the name in yet another case.
    QVERIFY(registryWrite(target, adapterKey.toLower(), QStringLiteral("NewValue"), 4, QStringLiteral("1")));
    QCOMPARE(stored(store, adapterKey, QStringLiteral("newvalue")), QByteArray::fromHex("01000000"));
}

void tst_registryAccess::namesFoldOnlyAsciiLetters_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("askedName");
    QTest::addColumn<bool>("found");

    // The letter case differs both within the first eight characters and after them, so a
    // comparison that folds only the start of a name fails here.
    QTest::addRow("capitals past eight bytes") << QStringLiteral("OGL_SettingLongName12") << QStringLiteral("ogl_settinglongNAME12") << true;
    QTest::addRow("signs beside the letters") << QStringLiteral("A@Z[_") << QStringLiteral("a@z[_") << true;
    // In ASCII "@" and "`" are 0x40 and 0x60, "[" and "{" are 0x5B and 0x7B: each pair is 32
    // apart, just like "A" and "a". Folding by setting that one bit without first checking for a
    // letter would take these names as equal.
    QTest::addRow("signs 32 apart are not letters") << QStringLiteral("A@Z[") << QStringLiteral("a`z{") << false;
    // One name is the start of the other, so a comparison must take the length into account.
    QTest::addRow("a longer name") << QStringLiteral("Name1") << QStringLiteral("name10") << false;
    QTest::addRow("eight bytes exactly") << QStringLiteral("ABCDEFGH") << QStringLiteral("abcdefgh") << true;
}

// A load's reads, from one view of the key, find a name as the store's own lookups do.
void tst_registryAccess::namesFoldOnlyAsciiLetters()
{
    QFETCH(QString, storedName);
    QFETCH(QString, askedName);
    QFETCH(bool, found);
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(adapterKey);
    store.setDword(adapterKey, storedName, 5);
    // Forty neighbours that share a prefix make the lookup choose among 41 values instead of
    // finding the only one.
    for (int other = 0; other < 40; ++other)
        store.setDword(adapterKey, valueName + QString::number(other), other);
    QString out;
    QCOMPARE(registryRead(target, adapterKey, askedName, 4, &out), found);
    // The load's reads last as long as this object, so it is held in a variable until the end of
    // the test; dropping the result would end them before the reader starts.
    const auto load = platform::beginRegistryReads(target);
    registryReader reader(target);
    QCOMPARE(reader.read(adapterKey, askedName, 4, &out), found);
    if (found)
        QCOMPARE(out, QStringLiteral("5"));
}

void tst_registryAccess::remoteComputer()
{
    testMachineStore store;
    store.addComputer(QStringLiteral("N"));
    // Both computers get the same key and value name but different numbers, 1 for the local one
    // and 2 for N, so the number read tells which computer answered.
    for (const QString& computer : {testMachineStore::local, QStringLiteral("N")}) {
        store.addKey(adapterKey, computer);
        store.setDword(adapterKey, valueName, computer == testMachineStore::local ? 1 : 2, computer);
    }
    // Lower case on purpose: the computer was added as "N", and its name is matched in any letter
    // case.
    static char remoteName[] = "n";
    const machineTarget target = startupMachineTarget(remoteName);

    QString out;
    QVERIFY(registryRead(target, adapterKey, valueName, 4, &out));
    QCOMPARE(out, QStringLiteral("2"));
    QVERIFY(registryWrite(target, adapterKey, valueName, 4, QStringLiteral("7")));
    QCOMPARE(stored(store, adapterKey, valueName, nullptr, QStringLiteral("N")), QByteArray::fromHex("07000000"));
    // The local value is still 1, so the write went to the remote computer alone.
    QCOMPARE(stored(store, adapterKey, valueName), QByteArray::fromHex("01000000"));
}

void tst_registryAccess::unreachableComputer_data()
{
    QTest::addColumn<QByteArray>("computer");

    QTest::addRow("no folder") << QByteArray("missing");
    QTest::addRow("parent folder") << QByteArray("..");
    // N exists, so this name used as a folder path would resolve to "local". It has to fail as a
    // computer name instead.
    QTest::addRow("path back to the local computer") << QByteArray("N/../local");
    QTest::addRow("backslash in the name") << QByteArray("N\\local");
}

void tst_registryAccess::unreachableComputer()
{
    QFETCH(QByteArray, computer);
    testMachineStore store;
    store.addComputer(QStringLiteral("N"));
    store.addKey(adapterKey);
    // Only the local computer holds the value. Falling back to it would make the read give 1 or
    // the write leave 5, and either would fail the checks below.
    store.setDword(adapterKey, valueName, 1);
    const machineTarget target = startupMachineTarget(computer.constData());

    QString out = unchanged;
    QVERIFY(!registryRead(target, adapterKey, valueName, 4, &out));
    QCOMPARE(out, unchanged);
    QVERIFY(!registryWrite(target, adapterKey, valueName, 4, QStringLiteral("5")));
    QCOMPARE(stored(store, adapterKey, valueName), QByteArray::fromHex("01000000"));
    {
        registryWriteSession session(target);
        QVERIFY(!session.write(adapterKey, valueName, 4, QStringLiteral("5")));
        // The second write uses the same session after its first failure: a connection that could
        // not be made must not count as open afterwards.
        QVERIFY(!session.write(adapterKey, valueName, 4, QStringLiteral("6")));
    }
    QCOMPARE(stored(store, adapterKey, valueName), QByteArray::fromHex("01000000"));
}

// A session keeps one connection and the last key opened: every write still lands under the key it
// names, a refused one leaves the next alone, and writes after the session work as before.
void tst_registryAccess::writesOfOneSession()
{
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    const QString otherKey = adapterKey.left(adapterKey.size() - 1) + QLatin1Char('1');
    const QString missingKey = adapterKey + QStringLiteral("\\Missing");
    store.addKey(adapterKey);
    store.addKey(otherKey);
    {
        // The inner block ends the session before the checks, so they and the single write after
        // it see what remains once the session is gone.
        registryWriteSession session(target);
        QVERIFY(session.write(adapterKey, QStringLiteral("First"), 4, QStringLiteral("1")));
        // Stands between two writes to adapterKey. A session that still used its last opened key
        // would put "Lost" there and report success.
        QVERIFY(!session.write(missingKey, QStringLiteral("Lost"), 4, QStringLiteral("2")));
        QVERIFY(session.write(adapterKey, QStringLiteral("Second"), 3, QStringLiteral("0x10")));
        QVERIFY(!session.write(adapterKey, QStringLiteral("Text"), 4, QStringLiteral("free text")));
        QVERIFY(session.write(otherKey, QStringLiteral("First"), 4, QStringLiteral("3")));
        QVERIFY(!session.write(missingKey, QStringLiteral("Lost"), 4, QStringLiteral("4")));
        // The key path returns in upper case after another key and a missing one, so the session
        // has to find adapterKey again in spite of the spelling.
        QVERIFY(session.write(adapterKey.toUpper(), QStringLiteral("Third"), 4, QStringLiteral("-1")));
    }
    QVERIFY(registryWrite(target, otherKey, QStringLiteral("Second"), 4, QStringLiteral("5")));

    int type = 0;
    QCOMPARE(stored(store, adapterKey, QStringLiteral("First")), QByteArray::fromHex("01000000"));
    QCOMPARE(stored(store, adapterKey, QStringLiteral("Second"), &type), QByteArray::fromHex("10000000"));
    QCOMPARE(type, 3);
    QCOMPARE(stored(store, adapterKey, QStringLiteral("Third")), QByteArray::fromHex("ffffffff"));
    // Empty here means that no such value exists: the text was no number, and the refused write
    // did not leave a value without data behind.
    QVERIFY(stored(store, adapterKey, QStringLiteral("Text")).isEmpty());
    QCOMPARE(stored(store, otherKey, QStringLiteral("First")), QByteArray::fromHex("03000000"));
    QCOMPARE(stored(store, otherKey, QStringLiteral("Second")), QByteArray::fromHex("05000000"));
    QVERIFY(stored(store, missingKey, QStringLiteral("Lost")).isEmpty());
}

void tst_registryAccess::readsOfOneReader()
{
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    const QString otherKey = adapterKey.left(adapterKey.size() - 1) + QLatin1Char('1');
    const QString missingKey = adapterKey + QStringLiteral("\\Missing");
    store.addKey(adapterKey);
    store.addKey(otherKey);
    store.setValue(adapterKey, QStringLiteral("First"), platform::regDword, QByteArray::fromHex("01000000"));
    // The same value name under both keys, with different numbers: a reader that stayed on the
    // wrong key would give 1 where -1 is expected.
    store.setValue(otherKey, QStringLiteral("First"), platform::regDword, QByteArray::fromHex("ffffffff"));

    // One reader keeps its key between values, reads on around a missing key or value, and sees a
    // value another writer changed after its first read.
    registryReader reader(target);
    QString out;
    QVERIFY(reader.read(adapterKey, QStringLiteral("First"), 4, &out));
    QCOMPARE(out, QStringLiteral("1"));
    QVERIFY(!reader.read(missingKey, QStringLiteral("First"), 4, &out));
    QVERIFY(!reader.read(adapterKey, QStringLiteral("Missing"), 4, &out));
    QVERIFY(reader.read(otherKey, QStringLiteral("First"), 4, &out));
    QCOMPARE(out, QStringLiteral("-1"));
    // Written by a separate call while the reader stays alive. No load's reads are open here, so
    // the reader must give the new number, 0x10 read as 16, and not the earlier 1.
    QVERIFY(registryWrite(target, adapterKey, QStringLiteral("First"), 4, QStringLiteral("0x10")));
    QVERIFY(reader.read(adapterKey.toUpper(), QStringLiteral("first"), 4, &out));
    QCOMPARE(out, QStringLiteral("16"));
}

void tst_registryAccess::readEachAsReadReads_data()
{
    QTest::addColumn<bool>("inLoad");
    QTest::addRow("inside a load's reads") << true;
    QTest::addRow("on their own") << false;
}

// Reading many values at once gives, value by value and in the order asked, what reading each on
// its own gives: missing values, data too long for the type, short data and names in another
// letter case included.
void tst_registryAccess::readEachAsReadReads()
{
    QFETCH(bool, inLoad);
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    store.addKey(adapterKey);
    store.setValue(adapterKey, QStringLiteral("Dword"), platform::regDword, QByteArray::fromHex("ffffffff"));
    store.setValue(adapterKey, QStringLiteral("Short"), platform::regBinary, QByteArray::fromHex("3412"));
    store.setValue(adapterKey, QStringLiteral("Long"), platform::regBinary, QByteArray::fromHex("0102030405060708"));
    store.setValue(adapterKey, QStringLiteral("Text"), platform::regSz, QByteArray("C:\\Windows\0", 11));
    store.setValue(adapterKey, QStringLiteral("LongText"), platform::regSz, QByteArray(600, 'b'));
    // Four of the eight are found: "Dword" as a number, "short" as 4660, "TEXT", and "Dword" again
    // as text. "Missing" does not exist, "Long" and "Text" exceed four bytes when read as numbers,
    // and the 600 bytes of "LongText" exceed the 512 allowed for text.
    const std::vector<std::pair<std::string, int>> asked = {
        {"Dword", 4}, {"Missing", 4}, {"short", 3}, {"Long", 4}, {"TEXT", 1}, {"Dword", 1}, {"LongText", 1}, {"Text", 4}};
    std::vector<registryValueRequest> requests;
    // A request holds the address of the name inside `asked`, not a copy of it, so `asked` must
    // stay alive and unchanged while the requests are in use.
    for (const auto& [name, type] : asked)
        requests.push_back({&name, type});

    // Declared outside the condition so that the load's reads stay open for the whole test; it
    // stays null for the row that reads on its own.
    std::unique_ptr<platform::registryReadBatch> load;
    if (inLoad)
        load = platform::beginRegistryReads(target);
    std::vector<std::pair<std::size_t, std::string>> found;
    // The callback gets the position of the request in the list, and it is called only for values
    // that could be read. That position lets the result be matched with the single reads.
    registryReader(target).readEach(adapterKey, requests, [&found](std::size_t request, std::string& text) {
        found.emplace_back(request, std::move(text));
    });
    std::vector<std::pair<std::size_t, std::string>> single;
    for (std::size_t request = 0; request < asked.size(); ++request) {
        std::string text;
        // A fresh reader for each value, so that no key or result of an earlier read can influence
        // the next.
        if (registryReader(target).read(adapterKey, asked[request].first, asked[request].second, text))
            single.emplace_back(request, text);
    }
    // Compares position, text and order at once. The checks after it pin the expected results,
    // since two equally wrong lists would also be equal.
    QCOMPARE(found, single);
    QCOMPARE(found.size(), std::size_t(4));
    QCOMPARE(found[1].second, std::string("4660"));
    QCOMPARE(found[2].second, std::string("C:\\Windows"));
    found.clear();
    // With the key missing, the callback must not be called at all, not even with empty texts.
    registryReader(target).readEach(adapterKey + QStringLiteral("\\Missing"), requests,
                                    [&found](std::size_t request, std::string& text) { found.emplace_back(request, text); });
    QVERIFY(found.empty());
}

// Makes a main function with a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_registryAccess)
#include "tst_registryAccess.moc"
