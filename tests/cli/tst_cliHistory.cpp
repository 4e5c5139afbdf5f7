/*
 * Runs history commands against a machine store and checks what they print, which exit code they
 * give and what they leave on disk. A typical test makes a testMachineStore, lets twoSaves()
 * record two saves for computer A, then drives cli(), whose result carries the exit code and both
 * output streams. cli() is handed no store, so the store object has to exist before the first
 * call. Saves are numbered from the newest, which is 1, so a further recorded save or restore
 * shifts the numbers of the earlier ones.
 */
#include "cli/cliProgram.h"
#include "testMachineStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QtTest>

using valueTexts = QMap<QString, QString>;

namespace {
const QString description = QStringLiteral(TEST_DATA_DIR "/cli/every-kind.xml");
const QString adapterKey =
    QStringLiteral("System\\CurrentControlSet\\Control\\Video\\{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000");

struct cliRun {
    int code = -1;
    QString out;
    QString err;
};

cliRun cli(QStringList arguments)
{
    // The program name has to come first, as in argv. The common options follow, and the test's
    // own arguments go last.
    arguments = QStringList{"drvTunerCli", "--description", description, "--computer", "A"} + arguments;
    cliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = runCli(arguments, out, err);
    return run;
}

// Reads the value back through get --json and takes the first entry of settings. Output that does
// not parse, or an empty list, ends as an empty string, because Qt's JSON lookups give undefined
// values instead of failing; the comparison in the test then shows the problem.
QString valueTextOf(const QString& name)
{
    const cliRun run = cli({"get", name, "--json"});
    return QJsonDocument::fromJson(run.out.toUtf8()).object().value("settings").toArray().at(0).toObject().value("valueText").toString();
}

QJsonArray savesOf(const cliRun& run) { return QJsonDocument::fromJson(run.out.toUtf8()).object().value("saves").toArray(); }

QString historyFolderOf(const testMachineStore& store) { return store.computerFolder("A") + "/C$/Windows/glConfig.history"; }

QStringList entryFiles(const testMachineStore& store)
{
    // Entry names sort by age, so reverse name order puts the newest entry first: first() is save
    // 1 and last() the oldest. A history folder that does not exist gives an empty list.
    return QDir(historyFolderOf(store)).entryList({"*.json"}, QDir::Files, QDir::Name | QDir::Reversed);
}

// The older save sets a registry value (absent before) and a file element; the newer one changes
// the registry value again and a second element.
void twoSaves()
{
    // A failed check in here leaves only this function; the calling test goes on. After both saves
    // Anisotropy is 16, TexQuality 2 and MaxFrames 6, from 1, 1 and 3 at the start.
    QVERIFY(cli({"store", "init"}).code == 0);
    const cliRun older = cli({"set", "Anisotropy=8", "MaxFrames=6"});
    QVERIFY2(older.code == 0, qPrintable(older.err));
    const cliRun newer = cli({"set", "Anisotropy=16", "TexQuality=High"});
    QVERIFY2(newer.code == 0, qPrintable(newer.err));
}
}  // namespace

class tst_cliHistory : public QObject {
    Q_OBJECT

private slots:
    void listsSavesNewestFirstInListWords();
    void showTellsStoredTypesAndBytes();
    void restorePutsBackTheValuesBeforeASave_data();
    void restorePutsBackTheValuesBeforeASave();
    void dryRunRestoreWritesNothing();
    void historyThatCannotBeWrittenDoesNotStopTheSave();
    void damagedEntryIsReportedAndTheOthersListed();
    void historyKeepsTheLast200Saves();
    void badArguments_data();
    void badArguments();
};

void tst_cliHistory::listsSavesNewestFirstInListWords()
{
    testMachineStore store;
    twoSaves();
    const cliRun run = cli({"history"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    QVERIFY2(lines.at(0).startsWith("1  ") && lines.at(0).contains("drvTunerCli") && lines.at(0).contains("@A"),
             qPrintable(lines.at(0)));
    // The settings in the description's order.
    QCOMPARE(lines.at(1), QString("    Texture Quality (TexQuality): Medium (1) -> High (2)"));
    QCOMPARE(lines.at(2), QString("    Anisotropy (Anisotropy): 8 -> 16"));
    QVERIFY(lines.at(3).startsWith("2  "));
    // MaxFrames comes before Anisotropy although the set command named Anisotropy first.
    QCOMPARE(lines.at(4), QString("    Max Frames Ahead (MaxFrames): 3 -> 6"));
    QCOMPARE(lines.at(5), QString("    Anisotropy (Anisotropy): 1 -> 8"));

    const QJsonArray saves = savesOf(cli({"history", "--json"}));
    QCOMPARE(saves.size(), 2);
    const QJsonObject newest = saves.at(0).toObject();
    QCOMPARE(newest.value("number").toInt(), 1);
    QCOMPARE(newest.value("adapter").toString(), adapterKey);
    QCOMPARE(newest.value("target").toString(), QString("OpenGL"));
    QCOMPARE(newest.value("computer").toString(), QString("A"));
    const QJsonObject change = newest.value("changes").toArray().at(0).toObject();
    QCOMPARE(change.value("old").toString(), QString("Medium (1)"));
    QCOMPARE(change.value("new").toString(), QString("High (2)"));
}

void tst_cliHistory::showTellsStoredTypesAndBytes()
{
    testMachineStore store;
    twoSaves();
    // Save 2 is the older one, so its old side shows what a new store holds: nothing stored, even
    // though the plain listing words the same change as 1 -> 8.
    const cliRun run = cli({"history", "show", "2"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains("target: OpenGL\n"), qPrintable(run.out));
    // REG_BINARY (3), absent before the save; the element absent from a file that did not exist.
    QVERIFY2(run.out.contains("  registry value OGL_Anisotropy (type 3): (none) -> 08 00 00 00\n"), qPrintable(run.out));
    QVERIFY2(run.out.contains("  file element MaxFrames: (none) -> 6\n"), qPrintable(run.out));
    const cliRun newer = cli({"history", "show", "1"});
    QVERIFY2(newer.out.contains("  registry value OGL_Anisotropy (type 3): 08 00 00 00 -> 10 00 00 00\n"), qPrintable(newer.out));
    // Every byte in two lowercase hex digits, lowest first.
    QVERIFY(cli({"set", "FeatureMask=0xa0b1c2fd"}).code == 0);
    // The FeatureMask save is now the newest and takes number 1; the two earlier saves move to 2
    // and 3.
    const cliRun mask = cli({"history", "show", "1"});
    QVERIFY2(mask.out.contains("  registry value OGL_FeatureMask (type 4): (none) -> fd c2 b1 a0\n"), qPrintable(mask.out));
}

void tst_cliHistory::restorePutsBackTheValuesBeforeASave_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<valueTexts>("expected");

    // Before the newer save: what the older one wrote.
    QTest::addRow("restore 1") << 1 << valueTexts{{"Anisotropy", "8"}, {"TexQuality", "1"}, {"MaxFrames", "6"}};
    // Before the older save: every setting either save changed back at its start.
    QTest::addRow("restore 2") << 2 << valueTexts{{"Anisotropy", "1"}, {"TexQuality", "1"}, {"MaxFrames", "3"}};
}

void tst_cliHistory::restorePutsBackTheValuesBeforeASave()
{
    QFETCH(int, number);
    // QFETCH is a macro and would split QMap<QString, QString> at its comma, so the column type
    // needs a name without one.
    QFETCH(valueTexts, expected);
    testMachineStore store;
    twoSaves();
    const cliRun run = cli({"history", "restore", QString::number(number)});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    for (auto value = expected.cbegin(); value != expected.cend(); ++value)
        QCOMPARE(valueTextOf(value.key()), value.value());
    // The restore is a save of its own, and restoring it in turn brings the newer save's values back.
    const QJsonArray saves = savesOf(cli({"history", "--json"}));
    QCOMPARE(saves.size(), 3);
    // Save 1 is now the restore itself, so its old values are the state after twoSaves(),
    // whichever row runs. For restore 2 it recorded Anisotropy 16 -> 1, and undoing that gives 16
    // again.
    QVERIFY(cli({"history", "restore", "1"}).code == 0);
    QCOMPARE(valueTextOf("Anisotropy"), QString("16"));
    QCOMPARE(valueTextOf("TexQuality"), QString("2"));
}

void tst_cliHistory::dryRunRestoreWritesNothing()
{
    testMachineStore store;
    twoSaves();
    const cliRun run = cli({"history", "restore", "2", "--dry-run"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // The step told runs from the present value to the restored one, 16 -> 1, and not from the 8
    // that save 2 itself wrote.
    QVERIFY2(run.out.contains("Anisotropy: 16 -> 1"), qPrintable(run.out));
    QCOMPARE(valueTextOf("Anisotropy"), QString("16"));
    QCOMPARE(entryFiles(store).size(), 2);
}

void tst_cliHistory::historyThatCannotBeWrittenDoesNotStopTheSave()
{
    testMachineStore store;
    // store init comes first because opening a file for writing does not make the folders above
    // it.
    QVERIFY(cli({"store", "init"}).code == 0);
    // A file where the history's folder would go: the folder cannot be made.
    QFile blocker(historyFolderOf(store));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const cliRun run = cli({"set", "Anisotropy=8", "MaxFrames=6"});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.err.contains("The save was made, but the history of saves could not keep it"), qPrintable(run.err));
    QVERIFY2(run.out.contains("Saved 1 registry value under"), qPrintable(run.out));
    QCOMPARE(valueTextOf("Anisotropy"), QString("8"));
    QCOMPARE(valueTextOf("MaxFrames"), QString("6"));
    const cliRun json = cli({"set", "MaxFrames=7", "--json"});
    QCOMPARE(json.code, 0);
    // With --json the failure is told in the document's historyError field, and the exit code
    // stays 0.
    QVERIFY(!QJsonDocument::fromJson(json.out.toUtf8()).object().value("historyError").toString().isEmpty());
}

void tst_cliHistory::damagedEntryIsReportedAndTheOthersListed()
{
    testMachineStore store;
    twoSaves();
    const QString damaged = historyFolderOf(store) + "/" + entryFiles(store).first();
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text stops in the middle of an object, so it does not parse as JSON.
    file.write("{\"drvTunerHistory\": 1, \"time\": ");
    file.close();

    const cliRun run = cli({"history"});
    QCOMPARE(run.code, 0);
    // The damaged entry keeps its number, so the older save is still number 2 in the commands
    // below.
    QVERIFY2(run.out.startsWith("1  damaged entry "), qPrintable(run.out));
    QVERIFY2(run.err.contains("damaged entry"), qPrintable(run.err));
    QVERIFY2(run.out.contains("    Anisotropy (Anisotropy): 1 -> 8"), qPrintable(run.out));
    QCOMPARE(cli({"history", "show", "1"}).code, 1);
    QCOMPARE(cli({"history", "show", "2"}).code, 0);
    // Save 1 came after save 2: what stood before save 2 is not known without it.
    const cliRun restore = cli({"history", "restore", "2"});
    QCOMPARE(restore.code, 1);
    QVERIFY2(restore.err.contains("Save 1") && restore.err.contains("is damaged"), qPrintable(restore.err));
    QCOMPARE(valueTextOf("Anisotropy"), QString("16"));
}

void tst_cliHistory::historyKeepsTheLast200Saves()
{
    testMachineStore store;
    twoSaves();
    // 200 older entries, copies of the oldest save under earlier names.
    const QStringList files = entryFiles(store);
    const QString oldest = historyFolderOf(store) + "/" + files.last();
    // arg() pads the counter to three digits, 7 becoming 007, so name order equals number order,
    // and the year 2000 puts the copies behind the real saves. Their contents are identical, so
    // the names have to tell their age.
    for (int copy = 0; copy < 200; ++copy)
        QVERIFY(QFile::copy(oldest, historyFolderOf(store) + QString("/20000101T000000%1-00000000.json").arg(copy, 3, 10, QChar('0'))));
    // This save brings the count to 2 + 200 + 1 = 203 and makes the program trim the folder to
    // 200.
    QVERIFY(cli({"set", "MaxFrames=5"}).code == 0);
    const QStringList kept = entryFiles(store);
    QCOMPARE(kept.size(), 200);
    QCOMPARE(kept.at(1), files.at(0));
    QCOMPARE(kept.at(2), files.at(1));
    // 203 saves: the three oldest went.
    QCOMPARE(kept.last(), QString("20000101T000000003-00000000.json"));
    QVERIFY2(cli({"history"}).out.startsWith("1  "), "the newest save comes first");
}

void tst_cliHistory::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errorPart");

    QTest::addRow("unknown action") << QStringList{"history", "undo", "1"} << "show N or restore N";
    QTest::addRow("show without a number") << QStringList{"history", "show"} << "show N or restore N";
    // Numbers start at 1, so 0 gets the same usage message as no number at all.
    QTest::addRow("restore 0") << QStringList{"history", "restore", "0"} << "show N or restore N";
    QTest::addRow("show past the last save") << QStringList{"history", "show", "3"} << "there is no save 3";
    QTest::addRow("restore past the last save") << QStringList{"history", "restore", "3"} << "there is no save 3";
}

void tst_cliHistory::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errorPart);
    testMachineStore store;
    twoSaves();
    const cliRun run = cli(arguments);
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(errorPart), qPrintable(run.err));
    QCOMPARE(entryFiles(store).size(), 2);
}

QTEST_GUILESS_MAIN(tst_cliHistory)
#include "tst_cliHistory.moc"
