/*
 * A history entry is written as JSON into a memory buffer and must match what Qt's own JSON writer
 * makes of the same content, byte for byte. The text is then read back through
 * historyEntryFromJson and compared with the entry it came from. Each data row puts one difficult
 * text into several fields at once. A last test gives the writer a device that refuses bytes and
 * expects it to report failure.
 */
#include "export/historyEntry.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QtTest>

namespace {
// Builds one change whose name and old value are `text` and whose new value is `text` twice over,
// so a row tests the same characters at several places and lengths. A change outside the registry
// gets type 0 and its mangled name as its place.
historyChange changeWith(const QString& text, const QString& oldStored, const QString& newStored, bool inRegistry)
{
    historyChange change;
    change.mangledName = QStringLiteral("oglSetting");
    change.name = text;
    change.inRegistry = inRegistry;
    change.place = inRegistry ? QStringLiteral("OGL_Setting") : QStringLiteral("oglSetting");
    change.registryType = inRegistry ? 4 : 0;
    change.oldValueText = text;
    change.newValueText = text + text;
    change.oldStored = oldStored;
    change.newStored = newStored;
    return change;
}
}  // namespace

class tst_historyEntry : public QObject {
    Q_OBJECT

private slots:
    void textIsWhatQtWritesAndReadsBack_data();
    void textIsWhatQtWritesAndReadsBack();
    void refusedWriteIsTold();
};

void tst_historyEntry::textIsWhatQtWritesAndReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oldStored");
    QTest::addColumn<QString>("newStored");
    QTest::addColumn<bool>("inRegistry");
    QTest::addRow("plain registry value") << "Vertical sync" << "04 00 00 00" << "05 00 00 00" << true;
    // The old stored text is a null QString, which must come back null and not merely empty.
    QTest::addRow("none stood there before") << "Vertical sync" << QString() << "05 00 00 00" << true;
    QTest::addRow("empty element text") << "" << "" << "" << false;
    QTest::addRow("quotes and backslashes") << "a \"b\" c:\\d\\" << "\\\"" << "\"" << false;
    // JSON demands an escape for characters below U+0020, with short forms for some of them, while
    // U+007F may stand as it is.
    QTest::addRow("control characters") << "tab\tline\nreturn\rfeed\fback\bone\x01unit\x1f" << "\x7f" << "x" << false;
    QTest::addRow("beyond ASCII") << QStringLiteral("Filtre anisotrope é ß 中文 \u2028 \uFFFD") << "ü" << "€" << false;
    // These characters are surrogate pairs in a QString and four bytes in UTF-8; U+10FFFF is the
    // highest code point there is.
    QTest::addRow("beyond the Basic Multilingual Plane") << QStringLiteral("\U0001F600 \U00010000 \U0010FFFF") << "x" << "y" << false;
    // Written in pieces: a text longer than a piece, and pieces ending inside an escape or a character.
    QTest::addRow("longer than a piece") << QString(70000, u'x') + QStringLiteral("\t\u00e9\U0001F600") << "x" << "y" << false;
    // One repeat is 5 UTF-16 units and 10 bytes once escaped, so 9000 of them give 90,000 bytes in
    // which a cut can fall inside an escape, a two-byte or a four-byte character.
    QTest::addRow("pieces end anywhere") << QStringLiteral("\"\u00e9\U0001F600\n").repeated(9000) << "\\" << "\u20ac" << true;
}

// The history file is read by QJsonDocument: it takes what we write, reads the entry back whole,
// and would write the very same bytes.
void tst_historyEntry::textIsWhatQtWritesAndReadsBack()
{
    QFETCH(QString, text);
    QFETCH(QString, oldStored);
    QFETCH(QString, newStored);
    QFETCH(bool, inRegistry);
    historyEntry entry;
    entry.time = QDateTime(QDate(2026, 12, 16), QTime(22, 24, 41, 7), Qt::UTC);
    entry.program = QStringLiteral("drvTunerCli");
    entry.user = text;
    entry.computer = QStringLiteral("LAB02");
    entry.adapter = QStringLiteral("System\\CurrentControlSet\\Control\\Video\\{4D36E968}\\0000");
    entry.target = QStringLiteral("OpenGL");
    // The second change takes the other kind of place and has no old value, so every row writes
    // both kinds and a separator between them.
    entry.changes = {changeWith(text, oldStored, newStored, inRegistry),
                     changeWith(QStringLiteral("second"), QString(), QStringLiteral("1"), !inRegistry)};

    QBuffer device;
    QVERIFY(device.open(QIODevice::WriteOnly));
    // The writer gets the changes as a count and a function returning the one at an index. The
    // lambda holds `entry` by reference, which must live until the call returns.
    QVERIFY(writeHistoryEntry(entry, entry.changes.size(), [&entry](qsizetype index) { return entry.changes.at(index); },
                              device));
    const QByteArray written = device.data();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(written, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // QJsonObject keeps its keys sorted, so equal bytes also require the writer to put out its
    // keys in that order, with the same indentation and escapes.
    QCOMPARE(document.toJson(QJsonDocument::Indented), written);

    historyEntry read;
    QString problem;
    QVERIFY2(historyEntryFromJson(document.object(), read, problem), qPrintable(problem));
    QCOMPARE(read.time, entry.time);
    QCOMPARE(read.user, entry.user);
    QCOMPARE(read.adapter, entry.adapter);
    QCOMPARE(read.changes.size(), entry.changes.size());
    for (qsizetype at = 0; at < entry.changes.size(); ++at) {
        const historyChange& expected = entry.changes.at(at);
        const historyChange& got = read.changes.at(at);
        QCOMPARE(got.mangledName, expected.mangledName);
        QCOMPARE(got.name, expected.name);
        QCOMPARE(got.inRegistry, expected.inRegistry);
        QCOMPARE(got.place, expected.place);
        QCOMPARE(got.registryType, expected.registryType);
        QCOMPARE(got.oldValueText, expected.oldValueText);
        QCOMPARE(got.newValueText, expected.newValueText);
        // QString's == takes null and empty as equal, so the null state needs its own comparison.
        QCOMPARE(got.oldStored.isNull(), expected.oldStored.isNull());
        QCOMPARE(got.oldStored, expected.oldStored);
        QCOMPARE(got.newStored, expected.newStored);
    }
}

// A device that takes no bytes: the entry is not taken as written.
void tst_historyEntry::refusedWriteIsTold()
{
    historyEntry entry;
    entry.changes = {changeWith(QStringLiteral("Vertical sync"), QString(), QStringLiteral("1"), false)};
    QBuffer device;
    QVERIFY(device.open(QIODevice::ReadOnly));
    // Must come before the write: it announces the warning QBuffer gives, and the test fails if
    // that warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    QVERIFY(!writeHistoryEntry(entry, entry.changes.size(), [&entry](qsizetype index) { return entry.changes.at(index); },
                               device));
}

QTEST_GUILESS_MAIN(tst_historyEntry)
#include "tst_historyEntry.moc"
