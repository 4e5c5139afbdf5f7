/*
 * Checks the command line program at three depths. Most tests run whole commands in this process
 * and look at the exit code and the two output texts; one starts the built program to see it work
 * without a display; others call the argument parser or the formatting of changed values directly.
 * Commands run in process share the test's current folder and environment, so a test that changes
 * the folder has to put it back.
 */
#include "cli/cliOptions.h"
#include "cli/cliProgram.h"
#include "cli/settingReport.h"
#include "model/settingDescription.h"
#include "inProcessRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Both folders come from the build as string literals, which the compiler joins with the text
// after them.
const QString lintDir = QStringLiteral(TEST_DATA_DIR "/lint/");
const QString sample = QStringLiteral(SAMPLES_DIR "/glDescription.xml");

cliRun runWith(const QStringList& arguments) { return runInProcess(arguments); }
}  // namespace

class tst_cliProgram : public QObject {
    Q_OBJECT

private slots:
    void exitCodes_data();
    void exitCodes();
    void checkReportsFindingsWithFileAndLine();
    void checkJsonIsOneDocument();
    void checkTakesTheDescriptionOption();
    void checkFindsTheDescriptionAsThePanelDoes();
    void computerNamesAsThePanelTakesThem();
    void programRunsWithoutADisplay();
    void changedValuesShownOnOneLine_data();
    void changedValuesShownOnOneLine();
};

void tst_cliProgram::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    // A part that the error output has to contain. An empty text is contained in everything, so
    // rows with "" leave the wording open.
    QTest::addColumn<QString>("stderrPart");

    QTest::addRow("help") << QStringList{"--help"} << 0 << "";
    QTest::addRow("version") << QStringList{"--version"} << 0 << "";
    QTest::addRow("clean sample") << QStringList{"check", sample} << 0 << "";
    // Warnings alone leave the exit code at 0; it takes an error to make it 1.
    QTest::addRow("warnings only") << QStringList{"check", lintDir + "depend-element.xml"} << 0 << "";
    QTest::addRow("lint errors") << QStringList{"check", lintDir + "duplicate-registry-key.xml"} << 1 << "";
    QTest::addRow("malformed description") << QStringList{"check", lintDir + "malformed-xml.xml"} << 1 << "";
    QTest::addRow("missing description") << QStringList{"check", lintDir + "no-such-file.xml"} << 1
                                         << "Cannot read the description";
    QTest::addRow("two descriptions") << QStringList{"check", sample, sample} << 1 << "at most one";
    // An option does not stand in for a command, so --json alone is refused.
    QTest::addRow("no command") << QStringList{"--json"} << 1 << "No command";
    QTest::addRow("unknown command") << QStringList{"frobnicate"} << 1 << "Unknown command \"frobnicate\"";
    QTest::addRow("unknown option") << QStringList{"--colour", "check"} << 1 << "colour";
    // The option is the last argument, so nothing is left to be its value.
    QTest::addRow("option without its value") << QStringList{"check", "--computer"} << 1 << "computer";
    QTest::addRow("bare -computerName: is no option") << QStringList{"-computerName:", "check", sample} << 1 << "";
    QTest::addRow("list with two filters") << QStringList{"list", "a", "b"} << 1 << "at most one filter";
    QTest::addRow("get without names") << QStringList{"get"} << 1 << "needs the names";
    QTest::addRow("set without values") << QStringList{"set"} << 1 << "NAME=VALUE";
    // A page has to be given with --page. A bare word is refused rather than taken for a page
    // name.
    QTest::addRow("defaults with an argument") << QStringList{"defaults", "Debug"} << 1 << "--page NAME";
    QTest::addRow("export without a file") << QStringList{"export"} << 1 << "takes one file";
    // --reg takes no value of its own. If it took a.reg, only b.xml would remain and the command
    // would have its one file.
    QTest::addRow("export with two files") << QStringList{"export", "--reg", "a.reg", "b.xml"} << 1 << "takes one file";
    QTest::addRow("apply without a profile") << QStringList{"apply"} << 1 << "one profile file";
    QTest::addRow("diff with two profiles") << QStringList{"diff", "a.xml", "b.xml"} << 1 << "one profile file";
    QTest::addRow("generate into two folders") << QStringList{"generate", "a", "b"} << 1 << "at most one folder";
    QTest::addRow("store without its action") << QStringList{"store"} << 1 << "store init";
    // Naming several computers is refused for a command that changes a single one, and the message
    // lists the commands that accept it.
    QTest::addRow("several computers to set") << QStringList{"set", "--computer", "a", "--computer", "b", "A=1"} << 1
                                              << "Only get, list, diff, apply and history";
}

void tst_cliProgram::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, stderrPart);
    const cliRun run = runWith(arguments);
    QCOMPARE(run.code, code);
    QVERIFY2(run.err.contains(stderrPart), qPrintable(run.err));
    // A successful run has to keep the error output empty. A failing one may explain itself on
    // either output, since check prints its findings to the standard output.
    if (code == 0)
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    else
        QVERIFY2(!run.err.isEmpty() || !run.out.isEmpty(), "a failure says why");
}

void tst_cliProgram::checkReportsFindingsWithFileAndLine()
{
    const QString path = lintDir + QStringLiteral("duplicate-mangled-name.xml");
    const cliRun run = runWith({"check", path});
    QCOMPARE(run.code, 1);
    // The output ends with a line break, which would otherwise give an empty last part. Skipping
    // it leaves one line for the finding and one for the totals.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Stops the test before at(0) and at(1) are reached if a line is missing.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith(path + QStringLiteral(":9: error: ")), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).endsWith(QLatin1String("[duplicate-mangled-name]")), qPrintable(lines.at(0)));
    // The totals use the singular for one and the plural for zero.
    QCOMPARE(lines.at(1), QStringLiteral("1 error, 0 warnings"));
    QVERIFY(runWith({"--help"}).out.contains(QLatin1String("check [FILE|-]")));
    QVERIFY(runWith({"--version"}).out.startsWith(QLatin1String("drvTunerCli ")));
}

void tst_cliProgram::checkJsonIsOneDocument()
{
    const cliRun run = runWith({"--json", "check", lintDir + QStringLiteral("setting-without-mangled-name.xml")});
    QCOMPARE(run.code, 0);
    QJsonParseError parseError;
    // The whole output is parsed at once, so any text before or after the document would show up
    // as a parse error.
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &parseError);
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    const QJsonObject root = document.object();
    QCOMPARE(root.value("errors").toInt(), 0);
    QCOMPARE(root.value("warnings").toInt(), 1);
    // With no findings, at(0) gives an undefined value and toObject() an empty object, so the
    // comparisons below fail without a crash.
    const QJsonObject finding = root.value("findings").toArray().at(0).toObject();
    QCOMPARE(finding.value("severity").toString(), QStringLiteral("warning"));
    QCOMPARE(finding.value("line").toInt(), 4);
    QCOMPARE(finding.value("code").toString(), QStringLiteral("no-mangled-name"));
    QVERIFY(finding.value("message").toString().contains(QLatin1String("Forgetful")));
}

void tst_cliProgram::checkTakesTheDescriptionOption()
{
    const QString path = lintDir + QStringLiteral("combo-without-choices.xml");
    // The file given by the option has to be checked and reported under the same path as one given
    // as the argument of check.
    const cliRun run = runWith({"check", "--description", path});
    QCOMPARE(run.code, 1);
    QVERIFY2(run.out.startsWith(path + QStringLiteral(":5: error: ")), qPrintable(run.out));
}

void tst_cliProgram::checkFindsTheDescriptionAsThePanelDoes()
{
    // The target's description in the current folder first, then the one next to the program.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Only the OpenGL description is put here. The run with --oes therefore finds nothing in the
    // current folder and has to turn to the program's folder.
    QVERIFY(QFile::copy(lintDir + QStringLiteral("duplicate-registry-key.xml"), folder.filePath("glDescription.xml")));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const cliRun openGL = runWith({"check"});
    const cliRun openGLES = runWith({"--oes", "--json", "check"});
    // The current folder belongs to the whole process. It is put back before the comparisons,
    // because a failing one leaves the function at once and later tests would run in the wrong
    // folder.
    QDir::setCurrent(previous);

    QCOMPARE(openGL.code, 1);
    // A description found in the current folder is reported by its bare name, while the one from
    // the program's folder is reported with its path.
    QVERIFY2(openGL.out.startsWith(QLatin1String("glDescription.xml:7: error: ")), qPrintable(openGL.out));
    QCOMPARE(openGLES.code, 0);
    const QJsonObject report = QJsonDocument::fromJson(openGLES.out.toUtf8()).object();
    // The run is in process, so the program's folder is that of this test, and glesDescription.xml
    // has to lie beside the test's executable.
    QCOMPARE(report.value("file").toString(),
             QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("glesDescription.xml")));
}

void tst_cliProgram::computerNamesAsThePanelTakesThem()
{
    // One unknown option spoils the whole command line, even though the other computers and the
    // command are well formed.
    const cliParseResult parsed = parseCliArguments(
        {"drvTunerCli", "-computerName:lab-01", "--computer", "lab-02", "-computername:lower", "get", "oglFog"});
    // The lower-case spelling is not the panel's prefix, so the parser refuses it as an option.
    QCOMPARE(parsed.result, cliParseResult::outcome::badArguments);

    const cliParseResult accepted = parseCliArguments(
        {"drvTunerCli", "-computerName:lab-01", "--computer", "lab-02", "-computerName:x", "get", "oglFog", "oglLod"});
    QCOMPARE(accepted.result, cliParseResult::outcome::run);
    // Both spellings feed one list, in the order given. The first word that is neither an option
    // nor an option's value becomes the command, and the rest become its arguments.
    QCOMPARE(accepted.options.computers, (QStringList{"lab-01", "lab-02", "x"}));
    QCOMPARE(accepted.options.command, QStringLiteral("get"));
    QCOMPARE(accepted.options.arguments, (QStringList{"oglFog", "oglLod"}));
}

void tst_cliProgram::programRunsWithoutADisplay()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform chosen for the test run, such as offscreen, would be inherited and could hide
    // that the program needs a display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CLI_PROGRAM), {QStringLiteral("check"), sample});
    // Also returns false if the program could not be started, so the exit status below belongs to
    // a run that took place.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), QByteArray("0 errors, 0 warnings\n"));
}

void tst_cliProgram::changedValuesShownOnOneLine_data()
{
    // Kept as an int so that the enum needs no registration with Qt's meta types; the test casts
    // it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("labels");  // a combo box's choices, or a bit field's boxes from bit 0 on
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<QString>("shown");

    const int checkBox = int(editorKind::checkBox), comboBox = int(editorKind::comboBox);
    const int bits = int(editorKind::bits);
    QTest::addRow("check box") << checkBox << QStringList() << "1" << "on (1)";
    // The value is an index into the choices: 1 picks the second label, High, and the stored value
    // follows in brackets.
    QTest::addRow("choice") << comboBox << QStringList{"Low", "High"} << "1" << "High (1)";
    // Index 5 lies beyond the single choice, so the name is empty and only the space and the
    // bracketed value remain.
    QTest::addRow("no such choice") << comboBox << QStringList{"Low"} << "5" << " (5)";
    // A label equal to the value is shown once, without the brackets.
    QTest::addRow("choice named as its index") << comboBox << QStringList{"0", "x"} << "0" << "0";
    // The label is a, tab, b, backslash. The tab is shown as a backslash and a t, and the
    // backslash is doubled, so the two cannot be confused.
    QTest::addRow("choice with a tab and a backslash") << comboBox << QStringList{"a\tb\\"} << "0" << "a\\tb\\\\ (0)";
    QTest::addRow("number") << int(editorKind::spinBox) << QStringList() << "7" << "7";
    QTest::addRow("text with a line break") << int(editorKind::lineEdit) << QStringList() << "x\ny\\" << "x\\ny\\\\";
    // An empty text is shown as two quotes, so that the line does not seem to lack its value.
    QTest::addRow("empty text") << int(editorKind::lineEdit) << QStringList() << "" << "\"\"";
    // 0x3 has bits 0 and 1 set. Bit 0 is labelled A, bit 1 has an empty label and is shown by its
    // number, and C stays out because bit 2 is clear.
    QTest::addRow("bits named and not") << bits << QStringList{"A", QString(), "C"} << "0x00000003" << "A, bit 1 (0x00000003)";
    QTest::addRow("no bit set") << bits << QStringList{"A"} << "0x00000000" << "none (0x00000000)";
    QTest::addRow("bits named as the value") << bits << QStringList{"0x00000001"} << "0x00000001" << "0x00000001";
    // The text cannot be read as a number, so no bits are named and the text itself appears in the
    // brackets.
    QTest::addRow("bits of no number") << bits << QStringList{"A"} << "zz" << " (zz)";
}

void tst_cliProgram::changedValuesShownOnOneLine()
{
    QFETCH(int, kind);
    QFETCH(QStringList, labels);
    QFETCH(QString, valueText);
    QFETCH(QString, shown);
    settingDescription described;
    described.kind = editorKind(kind);
    if (described.kind == editorKind::comboBox)
        described.choices = labels;
    // The kind is part of the loop's condition, so the body runs for bit fields only. Each label's
    // position in the list becomes its bit number.
    for (qsizetype bit = 0; described.kind == editorKind::bits && bit < labels.size(); ++bit)
        described.bitItems.push_back({labels.at(bit), QString(), int(bit)});
    // Appended after what the line holds already, as a change's line is put together.
    QString line = QStringLiteral("Name: ");
    appendTextShown(line, described, valueText);
    // The beginning has to survive: a function that replaced the line instead of adding to it
    // would fail in every row.
    QCOMPARE(line, "Name: " + shown);
}

// Creates a QCoreApplication, so the test itself needs no display, while applicationDirPath()
// still has the application object it depends on.
QTEST_GUILESS_MAIN(tst_cliProgram)

#include "tst_cliProgram.moc"
