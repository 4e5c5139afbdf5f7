// The store's connections compare NOCASE with a function of their own; it must order every pair of
// texts as SQLite's built-in one does, or an index written by one would be out of order for the other.
#include "machine/substitute/sqliteConnection.h"
#include "machine/substitute/sqliteStatement.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

// Below zero, zero or above zero, as `db` compares the two texts under NOCASE.
int nocaseOrder(sqlite3* db, const std::string& left, const std::string& right)
{
    // The explicit COLLATE matters because bound parameters carry no collation of their own and
    // would otherwise be compared byte by byte. Each comparison yields 0 or 1, so "a" against "B"
    // gives 0 - 1 = -1, and two equal texts give 0 - 0 = 0.
    sqliteStatement compare(db, "SELECT (?1 > ?2 COLLATE NOCASE) - (?1 < ?2 COLLATE NOCASE)");
    compare.bindText(1, left);
    compare.bindText(2, right);
    // 99 lies outside the -1 to 1 the statement can give, so a failure on one connection does not
    // pass for an order.
    if (!compare.nextRow())
        return 99;
    return int(compare.integerColumn(0));
}

struct closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// A connection with SQLite's own NOCASE.
std::unique_ptr<sqlite3, closer> builtInConnection(const QString& path)
{
    sqlite3* db = nullptr;
    // An existing file is opened as it stands and a missing one is created;
    // indexStaysInOrderForSqlite relies on the first, the pair tests on the second. SQLite usually
    // hands back a handle even when opening fails, so whatever is in `db` goes to the closer.
    sqlite3_open_v2(path.toLocal8Bit().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return std::unique_ptr<sqlite3, closer>(db);
}

// Texts near the edges of the folding: letters either side of the case ranges, zero bytes (SQLite
// stops comparing at a zero in the first text), bytes above 127, and shared stretches longer than
// eight bytes.
std::string randomText(QRandomGenerator& random)
{
    // This is a plain array and not a string, so the zero byte in the middle is an entry like the
    // others and sizeof counts all 14.
    static const char alphabet[] = {'a', 'A', 'z', 'Z', '@', '[', '`', '{', '\0', '_', '\x80', '\xff', '\\', '0'};
    const std::string stem = "System\\CurrentControlSet\\";
    // bounded(n) stops at n - 1, hence the + 1: the stem has 25 bytes and the cut falls anywhere
    // from 0 to 25. About half the texts start this way, which makes long common beginnings
    // frequent in a pair.
    std::string text = random.bounded(2) ? stem.substr(0, std::size_t(random.bounded(int(stem.size()) + 1))) : "";
    // Between 0 and 11 further bytes, so an empty text can come up too.
    const int extra = random.bounded(12);
    for (int i = 0; i < extra; ++i)
        text += alphabet[random.bounded(int(sizeof alphabet))];
    return text;
}

}  // namespace

class tst_storeCollation : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the function ending in _data first, then calls ordersAsSqlite once for each row
    // it added.
    void ordersAsSqlite_data();
    void ordersAsSqlite();
    void randomPairsOrderAsSqlite();
    void indexStaysInOrderForSqlite();
};

void tst_storeCollation::ordersAsSqlite_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");

    QTest::addRow("letters without case") << QByteArray("OGL_Setting") << QByteArray("ogl_setting");
    QTest::addRow("long equal stem, case apart") << QByteArray("SYSTEM\\CurrentControlSet\\Control\\Video\\{4D36}")
                                                 << QByteArray("system\\currentcontrolset\\control\\video\\{4d36}");
    QTest::addRow("shorter first") << QByteArray("System\\CurrentControl") << QByteArray("system\\currentcontrolset");
    QTest::addRow("underscore between the cases") << QByteArray("A_") << QByteArray("a[");
    // This pair shows which way letters are folded: as lower case, z (122) comes after the bracket
    // (91), but as upper case, Z (90) would come before it.
    QTest::addRow("bracket after Z") << QByteArray("Z") << QByteArray("[");
    // The two bytes differ by 0x20, as the cases of an ASCII letter do, but NOCASE folds only the
    // 26 ASCII letters.
    QTest::addRow("high bytes not folded") << QByteArray("\xc4") << QByteArray("\xe4");
    // Lengths are passed because a QByteArray built from a literal alone ends at its first zero
    // byte. Eight letters come before the zero here; the later rows put it inside the first eight
    // bytes.
    QTest::addRow("zero byte in the first") << QByteArray("abcdefgh\0x", 10) << QByteArray("ABCDEFGH\0y", 10);
    QTest::addRow("zero byte in the second") << QByteArray("abcdefghx", 9) << QByteArray("abcdefgh\0", 9);
    QTest::addRow("zero byte inside an equal word") << QByteArray("abc\0efghx", 9) << QByteArray("abc\0efghy", 9);
    QTest::addRow("zero byte inside a word") << QByteArray("abc\0efghij", 10) << QByteArray("abc\0EFGHIK", 10);
    QTest::addRow("empty and not") << QByteArray("") << QByteArray("a");
    QTest::addRow("both empty") << QByteArray("") << QByteArray("");
}

void tst_storeCollation::ordersAsSqlite()
{
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QTemporaryDir folder;
    sqliteConnection ours(folder.filePath(QStringLiteral("ours.db")).toStdString(), sqliteConnection::openMode::createFile, 0);
    const auto builtIn = builtInConnection(folder.filePath(QStringLiteral("builtIn.db")));
    const std::string a = left.toStdString();
    const std::string b = right.toStdString();
    QCOMPARE(nocaseOrder(ours.handle(), a, b), nocaseOrder(builtIn.get(), a, b));
    // The swapped pair is a case of its own, since a zero byte counts differently in the first
    // text than in the second.
    QCOMPARE(nocaseOrder(ours.handle(), b, a), nocaseOrder(builtIn.get(), b, a));
}

void tst_storeCollation::randomPairsOrderAsSqlite()
{
    QTemporaryDir folder;
    sqliteConnection ours(folder.filePath(QStringLiteral("ours.db")).toStdString(), sqliteConnection::openMode::createFile, 0);
    const auto builtIn = builtInConnection(folder.filePath(QStringLiteral("builtIn.db")));
    // A fixed seed gives the same pairs on every run, so a failure can be repeated.
    QRandomGenerator random(20270103);
    for (int pair = 0; pair < 20000; ++pair) {
        const std::string a = randomText(random);
        const std::string b = randomText(random);
        // The failure text shows the pair in hex, as the texts may hold zero bytes and bytes that
        // do not print.
        if (nocaseOrder(ours.handle(), a, b) != nocaseOrder(builtIn.get(), a, b))
            QFAIL(qPrintable(QStringLiteral("ordered apart: %1 / %2")
                                 .arg(QString::fromLatin1(QByteArray::fromStdString(a).toHex()),
                                      QString::fromLatin1(QByteArray::fromStdString(b).toHex()))));
    }
}

void tst_storeCollation::indexStaysInOrderForSqlite()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("registry.db"));
    {
        // The inner block ends the statement first and then the connection, before the built-in
        // connection opens the same file.
        sqliteConnection ours(path.toStdString(), sqliteConnection::openMode::createFile, 0);
        // WITHOUT ROWID stores the rows in the primary key's own tree, so their place in the file
        // follows the NOCASE order of the connection that inserts them.
        QVERIFY(ours.execute("CREATE TABLE registry_value (key TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL "
                             "COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY (key, name)) "
                             "WITHOUT ROWID"));
        // One transaction around all the rows spares a commit for each of the 3000 inserts.
        QVERIFY(ours.execute("BEGIN"));
        // Random pairs can be equal apart from case, which breaks the primary key; OR IGNORE skips
        // such a row instead of failing.
        sqliteStatement insert(ours.handle(), "INSERT OR IGNORE INTO registry_value VALUES (?1, ?2, 4, x'00000000')");
        QRandomGenerator random(7);
        for (int row = 0; row < 3000; ++row) {
            const std::string keyPath = randomText(random);
            const std::string name = randomText(random);
            insert.bindText(1, keyPath);
            insert.bindText(2, name);
            // An INSERT returns no row, so the result of nextRow says nothing here and failed() is
            // asked instead.
            insert.nextRow();
            QVERIFY(!insert.failed());
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            insert.reset();
        }
        QVERIFY(ours.execute("COMMIT"));
    }
    const auto builtIn = builtInConnection(path);
    // The check walks the tree with SQLite's own NOCASE and reports rows that are out of order
    // under it; a sound database gives the single row "ok".
    sqliteStatement check(builtIn.get(), "PRAGMA integrity_check");
    QVERIFY(check.nextRow());
    QCOMPARE(QString::fromStdString(check.textColumn(0)), QStringLiteral("ok"));
}

// The class is declared in a .cpp file, so its moc output has to be included at the end of that
// same file.
QTEST_GUILESS_MAIN(tst_storeCollation)
#include "tst_storeCollation.moc"
