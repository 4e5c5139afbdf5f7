// The command line as scripts and people use it: profiles that apply back, "-" for standard
// input, suggestions, exit codes, writes of nothing, JSON errors, tables, adapters by description.
#include "inProcessRun.h"
#include "testMachineStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Runs the command line's commands and compares exit codes, printed text and stored bytes with
// what scripts and people rely on. Commands run either inside the test process or, where standard
// input or the real exit code matters, as the built program started on its own. Tests that work on
// stored values first create a machine store, then fill it with `store init`, and afterwards read
// values back through further commands or straight from the store's files. Data functions supply
// the rows, and the test of the same name fetches them by column name.
const QString everyKind = QStringLiteral(TEST_DATA_DIR "/cli/every-kind.xml");
const QString choices = QStringLiteral(TEST_DATA_DIR "/cli/profile-choices.xml");
const QString lintDir = QStringLiteral(TEST_DATA_DIR "/lint/");

// The commands work on the store's computer A unless they name another.
QStringList onComputerA(const QStringList& arguments)
{
    // The match is on a whole argument, so the computer has to be given as `--computer NAME` in
    // two arguments. Arguments that name several computers pass through unchanged. For the rest
    // the option goes to the end, which also puts it behind `--help` and `check`.
    return arguments.contains("--computer") ? arguments : arguments + QStringList{"--computer", "A"};
}

cliRun cliOn(const QString& description, const QStringList& arguments)
{
    // The description goes in front of the command, so row data can start with the command itself
    // and tests can look at `arguments.first()`.
    return runInProcess(QStringList{"--description", description} + onComputerA(arguments));
}

// The built program in a process of its own, `input` on its standard input.
cliRun cliProcess(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess program;
    program.start(QStringLiteral(CLI_PROGRAM), onComputerA(arguments));
    if (!program.waitForStarted())
        return {};
    // The write is buffered, and closing the channel ends the input once the buffer is sent.
    // Without the close, a command reading "-" would wait for more. With the default empty input
    // the program meets the end of input at once.
    program.write(input);
    program.closeWriteChannel();
    // No event loop runs here, so this wait also sends the buffered input and collects both output
    // streams.
    program.waitForFinished();
    // After a crash `exitCode()` means nothing, so -1 stands in. The rows expect 0, 1 or 2, so a
    // crash cannot pass as an expected code.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

// Asks `get NAME --json` and takes the first entry of "settings". Qt's JSON classes answer a
// missing key or index with an empty value, so the result is empty text both for a setting that is
// empty and for one that was not found.
QString valueTextOf(const QString& description, const QString& name)
{
    const cliRun run = cliOn(description, {"get", name, "--json"});
    return QJsonDocument::fromJson(run.out.toUtf8()).object().value("settings").toArray().at(0).toObject().value("valueText").toString();
}

QByteArray fileBytes(const QString& path)
{
    // The marker keeps a file that cannot be opened apart from an empty one. Two snapshots of an
    // absent file are equal, and a file that appears between them shows as a change.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The path is fixed to computer A, so snapshots taken through it say nothing about what a command
// did to B.
QString configFile(const testMachineStore& store) { return store.computerFolder("A") + "/C$/Windows/glConfig.xml"; }

// Creates computer A, as no other is named. A failing QVERIFY2 leaves this helper but not the test
// that called it: the failure is recorded and the test's next statement still runs.
void initLocal()
{
    const cliRun run = cliOn(everyKind, {"store", "init"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
}
}  // namespace

// Qt Test finds tests by their private slots, so a new one must be declared here to run. A slot
// ending in `_data` fills the table for the slot it is named after, which then runs once per row.
// There is no shared fixture: tests build their own store as a local object, so no row depends on
// what an earlier one wrote.
class tst_cliConventions : public QObject {
    Q_OBJECT

private slots:
    void exportedProfileAppliesBack_data();
    void exportedProfileAppliesBack();
    void standardInputForEveryFileArgument_data();
    void standardInputForEveryFileArgument();
    void suggestionsForMistypedNames_data();
    void suggestionsForMistypedNames();
    void exitCodes_data();
    void exitCodes();
    void storedValuesWriteNothing_data();
    void storedValuesWriteNothing();
    void listJsonDescribesEachSetting();
    void jsonErrors_data();
    void jsonErrors();
    void jsonForCommandsThatTellInWords();
    void tableAlignsItsColumns();
    void readableTexts_data();
    void readableTexts();
    void severalComputers_data();
    void severalComputers();
    void adapterByDescription();
    void generateCreatesItsFolder();
};

void tst_cliConventions::exportedProfileAppliesBack_data()
{
    QTest::addColumn<QString>("applyDescription");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("texQuality");  // the value text after apply; the error's part when refused

    QTest::addRow("same description") << choices << 0 << "1";
    QTest::addRow("choices reordered: applied by label") << QString(TEST_DATA_DIR "/cli/profile-choices-reordered.xml")
                                                         << 0 << "1";
    // The profile holds 1 with the label "Medium", while this description calls 1 "Normal". For
    // this row the third column is a part of the error text, and the test looks for the
    // description's side, `1 "Normal"`, as well.
    QTest::addRow("choice renamed: refused, both named")
        << QString(TEST_DATA_DIR "/cli/profile-choices-renamed.xml") << 1 << "chose 1 \"Medium\"";
}

// Export, change, apply the export: every value is back, an empty line edit included.
void tst_cliConventions::exportedProfileAppliesBack()
{
    QFETCH(QString, applyDescription);
    QFETCH(int, code);
    QFETCH(QString, texQuality);
    testMachineStore store;
    initLocal();
    QTemporaryDir folder;
    const QString before = folder.filePath("before.xml");
    // Exported before any `set`, so the profile holds the values of a fresh store: HiddenExt empty
    // and TexQuality 1 "Medium".
    QCOMPARE(cliOn(choices, {"export", before}).code, 0);
    QVERIFY(fileBytes(before).contains("Label=\"Medium\""));
    // Moves both settings away from the profile, so the later `apply` has something to bring back.
    // The two extension names are one argument with a space in it, as a quoted shell argument
    // would be.
    const cliRun set = cliOn(applyDescription, {"set", "HiddenExt=GL_A GL_B", "TexQuality=2"});
    QVERIFY2(set.code == 0, qPrintable(set.err));
    // Taken after the `set`, to compare with the file after a refused `apply`.
    const QByteArray changed = fileBytes(configFile(store));

    const cliRun apply = cliOn(applyDescription, {"apply", before});
    QCOMPARE(apply.code, code);
    // A refusal covers the whole profile. HiddenExt could be applied on its own, yet the file must
    // stay byte for byte as the `set` left it.
    if (code != 0) {
        QVERIFY2(apply.err.contains(texQuality) && apply.err.contains("1 \"Normal\""), qPrintable(apply.err));
        QCOMPARE(fileBytes(configFile(store)), changed);
        return;
    }
    QVERIFY2(apply.out.contains("HiddenExt: GL_A GL_B -> \"\""), qPrintable(apply.out));
    QCOMPARE(valueTextOf(applyDescription, "HiddenExt"), QString());
    QCOMPARE(valueTextOf(applyDescription, "TexQuality"), texQuality);
    // Looks at the file itself, so the old text has to be gone from storage and not just from what
    // `get` reports.
    QVERIFY(!fileBytes(configFile(store)).contains("GL_A"));
    // `set NAME=` takes the empty text where it is the default, and refuses it elsewhere.
    QCOMPARE(cliOn(choices, {"set", "HiddenExt=GL_A"}).code, 0);
    // The `set` before it stored GL_A, so the empty text has a value to replace here.
    QCOMPARE(cliOn(choices, {"set", "HiddenExt="}).code, 0);
    QCOMPARE(valueTextOf(choices, "HiddenExt"), QString());
    QCOMPARE(cliOn(everyKind, {"set", "ShaderCache="}).code, 1);
}

void tst_cliConventions::standardInputForEveryFileArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("outPart");

    // A fresh store has MaxFrames at 3, so this profile gives exactly one change, "3 -> 5".
    // `apply` makes it and ends with 0, while `diff` reports the same line and ends with 1.
    const QByteArray profile = "<drvTunerProfile version=\"1\" target=\"OpenGL\">\n"
                               "  <Setting MangledName=\"MaxFrames\" Value=\"5\"/>\n</drvTunerProfile>\n";
    QFile description(everyKind);
    QVERIFY(description.open(QIODevice::ReadOnly));
    QTest::addRow("apply -") << QStringList{"apply", "-"} << profile << 0 << "MaxFrames: 3 -> 5";
    QTest::addRow("diff -") << QStringList{"diff", "-"} << profile << 1 << "MaxFrames: 3 -> 5";
    // The empty last column marks the row that is checked by its error text, since every output
    // contains the empty string.
    QTest::addRow("apply - of a broken profile") << QStringList{"apply", "-"} << QByteArray("<drvTunerProfile") << 1 << "";
    QTest::addRow("check -") << QStringList{"check", "-"} << description.readAll() << 0 << "0 errors";
    // A registry export with Windows line ends, holding one value under one key. The expected
    // sentence counts both and uses the singular.
    QTest::addRow("store import -")
        << QStringList{"store", "import", "-"}
        << QByteArray("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Demo]\r\n\"A\"=dword:00000001\r\n")
        << 0 << "Imported 1 value under 1 key into A.";
    // Here "-" is the output: the profile itself is printed. TexQuality has its fresh value 1,
    // written together with its label.
    QTest::addRow("export - keeps the choice's label") << QStringList{"export", "-"} << QByteArray() << 0
                                                       << "MangledName=\"TexQuality\" Name=\"Texture Quality\" Value=\"1\" Label=\"Medium\"";
}

// "-" is standard input, in a process of its own as a script runs it.
void tst_cliConventions::standardInputForEveryFileArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, code);
    QFETCH(QString, outPart);
    testMachineStore store;
    initLocal();
    const cliRun run = cliProcess(QStringList{"--description", everyKind} + arguments, input);
    QVERIFY2(run.code == code, qPrintable(run.err));
    QVERIFY2(run.out.contains(outPart), qPrintable(run.out));
    // `diff -` ends with 1 too, so the code alone does not tell an error. With no output part
    // given, the message must name standard input in the place of a file name.
    if (code == 1 && outPart.isEmpty())
        QVERIFY2(run.err.contains("standard input:"), qPrintable(run.err));
}

void tst_cliConventions::suggestionsForMistypedNames_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("suggestion");  // empty: none

    QTest::addRow("setting, a letter left out") << QStringList{"get", "MaxFrame"} << "Did you mean MaxFrames?";
    QTest::addRow("setting, two letters swapped") << QStringList{"get", "Anisotorpy"} << "Did you mean Anisotropy?";
    // The suggestion is made from the name before "=", and the value is left out of it.
    QTest::addRow("setting in set") << QStringList{"set", "VSnyc=on"} << "Did you mean VSync?";
    // Settings are also matched by display name, and the suggestion then gives the display name,
    // not the short one.
    QTest::addRow("setting by display name") << QStringList{"get", "Texture Qualty"} << "Did you mean Texture Quality?";
    QTest::addRow("setting far from every name") << QStringList{"get", "zzzzzzzz"} << "";
    QTest::addRow("command") << QStringList{"lsit"} << "Did you mean list?";
    QTest::addRow("command far from every one") << QStringList{"frobnicate"} << "";
    QTest::addRow("option") << QStringList{"list", "--forse"} << "Did you mean --force?";
    QTest::addRow("format") << QStringList{"list", "--format", "tabel"} << "Did you mean table?";
}

void tst_cliConventions::suggestionsForMistypedNames()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, suggestion);
    testMachineStore store;
    initLocal();
    const cliRun run = cliOn(everyKind, arguments);
    QCOMPARE(run.code, 1);
    // A name far from all known ones must get no suggestion at all, since a wild guess would
    // mislead more than help.
    if (suggestion.isEmpty())
        QVERIFY2(!run.err.contains("Did you mean"), qPrintable(run.err));
    else
        QVERIFY2(run.err.contains(suggestion), qPrintable(run.err));
}

void tst_cliConventions::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");

    // "same" and "other" are plain file names here; the test turns them into paths in its
    // temporary folder.
    QTest::addRow("diff without differences") << QStringList{"diff", "same"} << 0;
    QTest::addRow("diff with differences") << QStringList{"diff", "other"} << 1;
    QTest::addRow("list with a match") << QStringList{"list", "Frames"} << 0;
    QTest::addRow("list without a match") << QStringList{"list", "nothing"} << 1;
    QTest::addRow("get without a match") << QStringList{"get", "nothing"} << 1;
    QTest::addRow("store init of a computer that is there") << QStringList{"store", "init"} << 1;
}

// The exit code as a script sees it from a process of its own.
void tst_cliConventions::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    testMachineStore store;
    initLocal();
    QTemporaryDir folder;
    // The order matters. "other" is exported while MaxFrames is 5, then the value goes back to 3
    // and "same" is exported again over the first file. The store ends at 3, so `diff same` finds
    // nothing and gives 0, while `diff other` finds 3 against 5 and gives 1.
    QCOMPARE(cliOn(everyKind, {"export", folder.filePath("same")}).code, 0);
    QCOMPARE(cliOn(everyKind, {"set", "MaxFrames=5"}).code, 0);
    QCOMPARE(cliOn(everyKind, {"export", folder.filePath("other")}).code, 0);
    QCOMPARE(cliOn(everyKind, {"set", "MaxFrames=3"}).code, 0);
    QCOMPARE(cliOn(everyKind, {"export", folder.filePath("same")}).code, 0);
    if (arguments.first() == "diff")
        arguments[1] = folder.filePath(arguments.at(1));
    const cliRun run = cliProcess(QStringList{"--description", everyKind} + arguments);
    QVERIFY2(run.code == code, qPrintable(run.err + run.out));
}

void tst_cliConventions::storedValuesWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outPart");
    QTest::addColumn<QString>("outLacks");

    // "Unchanged" in the second column has a further effect: for these rows the test also compares
    // the stored files byte for byte.
    QTest::addRow("set of the stored value") << QStringList{"set", "Anisotropy=4"} << "Unchanged" << "Saved";
    QTest::addRow("dry run of the stored value") << QStringList{"set", "--dry-run", "Anisotropy=4"} << "Unchanged"
                                                 << "Would write";
    QTest::addRow("defaults of a page at its defaults") << QStringList{"defaults", "--page", "Rendering"} << "Unchanged"
                                                        << "Saved";
    QTest::addRow("dry run of a registry value alone") << QStringList{"set", "--dry-run", "Anisotropy=5"}
                                                       << "Would write under" << "with:";
    // The test stores 4 first, so 6 is a real change of one registry value. The word "element"
    // must be missing, as nothing else was saved.
    QTest::addRow("one registry value") << QStringList{"set", "Anisotropy=6"} << "Saved 1 registry value under"
                                        << "element";
}

// A command whose values are stored already writes nothing and says so; a save names only what it wrote.
void tst_cliConventions::storedValuesWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outPart);
    QFETCH(QString, outLacks);
    testMachineStore store;
    initLocal();
    // In a fresh store Anisotropy comes from its default. This puts 4 into the store, so that the
    // rows setting 4 again meet a stored value.
    QCOMPARE(cliOn(everyKind, {"set", "Anisotropy=4"}).code, 0);
    // Both places are recorded because settings live in either the registry or the configuration
    // file, and a command that reports "Unchanged" may touch neither.
    const QByteArray registry = fileBytes(store.registryFile("A"));
    const QByteArray file = fileBytes(configFile(store));
    const cliRun run = cliOn(everyKind, arguments);
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(outPart) && !run.out.contains(outLacks), qPrintable(run.out));
    if (outPart == "Unchanged") {
        QCOMPARE(fileBytes(configFile(store)), file);
        QCOMPARE(fileBytes(store.registryFile("A")), registry);
    }
}

// Per setting what a script needs to set it: its choices, range or bits, and where it lives.
void tst_cliConventions::listJsonDescribesEachSetting()
{
    testMachineStore store;
    initLocal();
    // The checks below go by index, so they rely on the settings coming back in this order.
    const cliRun run = cliOn(everyKind, {"get", "TexQuality", "MaxFrames", "DebugFlags", "Anisotropy", "--json"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    const QJsonArray settings = QJsonDocument::fromJson(run.out.toUtf8()).object().value("settings").toArray();
    QCOMPARE(settings.size(), 4);
    const QJsonObject combo = settings.at(0).toObject();
    // Whole objects are compared, so a key added to a choice would fail here as well as a changed
    // label or number.
    QCOMPARE(combo.value("choices").toArray().at(2).toObject(), (QJsonObject{{"label", "High"}, {"number", 2}}));
    QCOMPARE(combo.value("default").toString(), QString("Medium"));
    // The fallback is true, so a missing "disabled" key fails the check instead of passing as
    // false.
    QCOMPARE(combo.value("disabled").toBool(true), false);
    QCOMPARE(combo.value("stored").toString(), QString("file"));
    const QJsonObject spin = settings.at(1).toObject();
    QCOMPARE(spin.value("min").toInt(), 1);
    QCOMPARE(spin.value("max").toInt(), 8);
    const QJsonObject bits = settings.at(2).toObject();
    QCOMPARE(bits.value("bits").toArray().at(1).toObject(), (QJsonObject{{"position", 4}, {"name", "Validate shaders"}}));
    const QJsonObject registry = settings.at(3).toObject();
    QCOMPARE(registry.value("stored").toString(), QString("registry"));
    QCOMPARE(registry.value("registryValue").toString(), QString("OGL_Anisotropy"));
    // Nothing has been set in this store, so the value must be reported as the default, although
    // the setting's place is the registry.
    QCOMPARE(registry.value("from").toString(), QString("default"));
}

void tst_cliConventions::jsonErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("messagePart");

    // The command line itself is wrong here, and `--json` must still be honoured although no
    // command could run.
    QTest::addRow("unknown command") << QStringList{"lsit", "--json"} << 1 << "Did you mean list?";
    QTest::addRow("unknown option") << QStringList{"list", "--json", "--colour"} << 1 << "colour";
    QTest::addRow("unknown setting") << QStringList{"get", "nothing", "--json"} << 1 << "No setting is named";
    QTest::addRow("refused value") << QStringList{"set", "MaxFrames=99", "--json"} << 1 << "from 1 to 8";
    // A computer that cannot be reached gives 2, apart from the 1 of the other rows. The row names
    // its own computer, so A is not added.
    QTest::addRow("unreachable computer") << QStringList{"list", "--json", "--computer", "GONE"} << 2 << "GONE";
    QTest::addRow("--format json") << QStringList{"get", "nothing", "--format", "json"} << 1 << "nothing";
    QTest::addRow("store init of a computer that is there") << QStringList{"store", "init", "--json"} << 1
                                                            << "exists already";
}

// A script that asked for JSON gets one document on standard output, errors included.
void tst_cliConventions::jsonErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, messagePart);
    testMachineStore store;
    initLocal();
    const cliRun run = cliProcess(QStringList{"--description", everyKind} + arguments);
    QCOMPARE(run.code, code);
    QJsonParseError parseError;
    // Text before or after the document makes the parse fail, so checking the parse error also
    // proves that standard output holds a single document.
    const QJsonObject error = QJsonDocument::fromJson(run.out.toUtf8(), &parseError).object().value("error").toObject();
    QVERIFY2(parseError.error == QJsonParseError::NoError, qPrintable(run.out));
    // The code is given twice, inside the document and as the process's exit code, and the two
    // must agree.
    QCOMPARE(error.value("exitCode").toInt(), code);
    QVERIFY2(error.value("message").toString().contains(messagePart), qPrintable(run.out));
    // The message also goes to standard error, so asking for JSON does not take it away from
    // someone reading the terminal.
    QVERIFY2(run.err.contains(messagePart), qPrintable(run.err));
}

// A command whose result is a sentence gives it as lines of one document; export - stays the file.
void tst_cliConventions::jsonForCommandsThatTellInWords()
{
    testMachineStore store;
    initLocal();
    QTemporaryDir folder;
    const cliRun exported = cliProcess({"--description", everyKind, "export", folder.filePath("p.xml"), "--json"});
    QCOMPARE(exported.code, 0);
    const QJsonObject document = QJsonDocument::fromJson(exported.out.toUtf8()).object();
    // The fallback of -1 makes a missing "exitCode" fail, as 0 is the value expected.
    QCOMPARE(document.value("exitCode").toInt(-1), 0);
    // The number is the count of settings in every-kind.xml, so adding a setting to that file
    // changes this text.
    QVERIFY2(document.value("lines").toArray().at(0).toString().startsWith("Wrote 10 settings"), qPrintable(exported.out));
    const cliRun streamed = cliProcess({"--description", everyKind, "export", "-", "--json"});
    QVERIFY2(streamed.out.startsWith("<?xml"), qPrintable(streamed.out));
}

// Every row's fields start where the header's titles do; an empty value is shown as "".
void tst_cliConventions::tableAlignsItsColumns()
{
    testMachineStore store;
    initLocal();
    QCOMPARE(cliOn(everyKind, {"set", "MaxFrames=5"}).code, 0);
    const cliRun run = cliOn(choices, {"list", "--format", "table"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // One header and one line for each of the two settings in the description: HiddenExt, then
    // TexQuality.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const qsizetype valueColumn = lines.at(0).indexOf("VALUE");
    const qsizetype defaultColumn = lines.at(0).indexOf("DEFAULT");
    QVERIFY(valueColumn > 0 && defaultColumn > valueColumn);
    // Three characters are taken: the two quotes and the space after them. That shows the empty
    // field is printed as `""` and ends there.
    QCOMPARE(lines.at(1).mid(valueColumn, 3), QString("\"\" "));
    // Both columns are cut at the header's positions, so a row shifted by one character fails. The
    // text is the choice's label with its number in brackets.
    QCOMPARE(lines.at(2).mid(valueColumn, 10), QString("Medium (1)"));
    QCOMPARE(lines.at(2).mid(defaultColumn, 10), QString("Medium (1)"));

    const cliRun changed = cliOn(everyKind, {"get", "MaxFrames", "--format", "table"});
    // MaxFrames was set to 5 above and its default is 3; the table marks such a value with a star.
    QVERIFY2(changed.out.contains("5 *"), qPrintable(changed.out));
    // With no `--format`, this run gives tab-separated fields under a header line, which scripts
    // can split without measuring columns.
    const cliRun piped = cliOn(everyKind, {"get", "MaxFrames"});
    QVERIFY2(piped.out.startsWith("page\tname\t"), qPrintable(piped.out));
}

void tst_cliConventions::readableTexts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outPart");

    QTest::addRow("help names the program without its folder") << QStringList{"--help"}
                                                                << "Usage: drvTunerCli [options]";
    QTest::addRow("help of one command") << QStringList{"set", "--help"} << "Usage: drvTunerCli set [--force] NAME=VALUE...";
    // The two check rows cover the wording of counts: "1 error" in the singular, and the plural
    // for 0 and 3.
    QTest::addRow("one error") << QStringList{"check", lintDir + "duplicate-registry-key.xml"} << "1 error, 0 warnings";
    QTest::addRow("warnings") << QStringList{"check", lintDir + "depend-element.xml"} << "0 errors, 3 warnings";
}

void tst_cliConventions::readableTexts()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outPart);
    // No store is created and no description is given, so help and `check` have to work without
    // either.
    const cliRun run = cliProcess(arguments);
    QVERIFY2(run.out.contains(outPart), qPrintable(run.out));
}

void tst_cliConventions::severalComputers_data()
{
    QTest::addColumn<QStringList>("arguments");  // $PROFILE: a profile of MaxFrames 5, which B holds
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("outParts");

    QTest::addRow("get") << QStringList{"get", "MaxFrames"} << 0
                         << QStringList{"== A ==\npage\t", "\tMaxFrames\tspinbox\t3\t", "== B ==\npage\t", "\t5\t"};
    // With JSON the computers share one document under "computers", in place of the "== A =="
    // headings.
    QTest::addRow("list, one document") << QStringList{"list", "--json", "Frames"} << 0
                                        << QStringList{"\"computers\"", "\"computer\": \"B\"", "\"valueText\": \"5\""};
    // One differing computer is enough for exit code 1. B holds the profile's value already, so
    // its heading is all that is looked for.
    QTest::addRow("diff: A differs") << QStringList{"diff", "$PROFILE"} << 1
                                     << QStringList{"== A ==\nMaxFrames: 3 -> 5", "== B ==\n"};
    QTest::addRow("dry run of apply: each computer's whole output")
        << QStringList{"apply", "--dry-run", "$PROFILE"} << 0
        << QStringList{"== A ==\nMaxFrames: 3 -> 5\nWould write", "== B ==\nUnchanged",
                       "2 computers: 2 would change as shown, 0 failed; nothing was written"};
    QTest::addRow("history: each computer's own saves") << QStringList{"history"} << 0
                                                         << QStringList{"== A ==\n", "== B ==\n1  ", "MaxFrames"};
    QTest::addRow("store list") << QStringList{"store", "list"} << 0 << QStringList{"A\nB\n"};
}

// get, list, diff and a dry run over several computers: a block (or one JSON document) per computer.
void tst_cliConventions::severalComputers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QStringList, outParts);
    testMachineStore store;
    initLocal();
    QCOMPARE(cliOn(everyKind, {"store", "init", "--computer", "B"}).code, 0);
    QCOMPARE(cliOn(everyKind, {"set", "MaxFrames=5", "--computer", "B"}).code, 0);
    QTemporaryDir folder;
    QCOMPARE(cliOn(everyKind, {"export", folder.filePath("b.xml"), "--computer", "B"}).code, 0);
    // Replaces the marker inside the argument list itself. This has to wait until the profile has
    // been exported from B, with MaxFrames at 5.
    arguments.replaceInStrings("$PROFILE", folder.filePath("b.xml"));
    // `store list` names the computers itself, so it is not given the pair; `cliOn` then adds A to
    // it as usual.
    if (arguments.first() != "store")
        arguments << "--computer" << "A" << "--computer" << "B";
    const QByteArray before = fileBytes(configFile(store));
    const cliRun run = cliOn(everyKind, arguments);
    QVERIFY2(run.code == code, qPrintable(run.err + run.out));
    for (const QString& part : outParts)
        QVERIFY2(run.out.contains(part), qPrintable(run.out));
    QVERIFY2(!run.out.contains("done"), qPrintable(run.out));
    // The rows read or run dry, so A's file must be the same after each of them.
    QCOMPARE(fileBytes(configFile(store)), before);
}

void tst_cliConventions::adapterByDescription()
{
    testMachineStore store;
    // Creates B with two adapters, given by description after the options. A is not created in
    // this test.
    const cliRun init = cliOn(everyKind, {"store", "init", "--computer", "B", "Demo Graphics Adapter", "Demo Compute Adapter"});
    QVERIFY2(init.code == 0, qPrintable(init.err));
    // Part of the description is enough and case does not matter: "compute adapter" finds "Demo
    // Compute Adapter". It was listed second, so the value goes under `\0001`.
    const cliRun set = cliOn(everyKind, {"set", "--computer", "B", "--adapter", "compute adapter", "Anisotropy=8"});
    QVERIFY2(set.code == 0, qPrintable(set.err));
    QVERIFY2(set.out.contains("\\0001"), qPrintable(set.out));
    // "Demo" fits both adapters. The command must refuse instead of picking one, and list the
    // candidates so that the user can narrow the text.
    const cliRun both = cliOn(everyKind, {"get", "--computer", "B", "--adapter", "Demo", "Anisotropy"});
    QCOMPARE(both.code, 1);
    QVERIFY2(both.err.contains("Several adapters") && both.err.contains("(Demo Compute Adapter)"), qPrintable(both.err));
}

void tst_cliConventions::generateCreatesItsFolder()
{
    QTemporaryDir folder;
    // Neither "new" nor "reader" exists yet, so the command has to create more than one level of
    // folders.
    const QString target = folder.filePath("new/reader");
    const cliRun run = cliOn(everyKind, {"generate", target});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY(QFile::exists(target + "/KelpSrc/glConfig.h"));
}

// Provides a `main` that needs no display. The moc include after it is required because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_cliConventions)
#include "tst_cliConventions.moc"
