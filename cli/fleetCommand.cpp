/*
 * Runs one command on several computers by starting a separate drvTunerCli process for each, with
 * a single --computer. fleetComputers builds the list. runFleetCommand first checks what can be
 * checked once, the profile and the write rights, then has runOnComputers call runInChild on its
 * threads. The results come back in input order and are printed as blocks, lines or one JSON
 * document, and the exit code is worked out from them.
 */
#include "cli/fleetCommand.h"

#include "cli/cliOptions.h"
#include "cli/cliSession.h"
#include "cli/computerList.h"
#include "cli/computerRunner.h"
#include "cli/countedText.h"
#include "cli/exitCode.h"
#include "cli/inputFile.h"
#include "cli/profileFile.h"
#include "cli/sessionSave.h"
#include "export/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>

namespace {
// Each worker thread waits for one child, so with 20 computers eight run at first and twelve wait
// for a free thread.
constexpr int maxWorkers = 8;
// A dry run's summary: no computer is "done", since nothing was written.
const char* const dryRunSummary =
    QT_TRANSLATE_NOOP("drvTunerCli", "%1: %2 would change as shown, %3 failed; nothing was written");
// A computer that does not answer within this time counts as failed.
constexpr int childTimeoutMilliseconds = 10 * 60 * 1000;

// The drvTunerCli beside this program: this program itself, or beside a test that runs it in-process.
QString childProgram()
{
#ifdef _WIN32
    const QString name = QStringLiteral("drvTunerCli.exe");
#else
    const QString name = QStringLiteral("drvTunerCli");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// The profile of apply and diff is named by its whole path, as the child may start elsewhere.
bool takesProfile(const QString& command)
{
    return command == QLatin1String("apply") || command == QLatin1String("diff");
}

// Rebuilds the command line for one computer. The --computers option is left out on purpose: a
// child given it would count as a run on several computers and start children of its own. An
// option added to cliOptions reaches the children only when it is added here too.
QStringList childArguments(const cliOptions& options, const QString& computer)
{
    QStringList arguments{options.command};
    // Only a profile argument is a path. The words of history, such as restore, must pass
    // unchanged.
    for (const QString& argument : options.arguments)
        arguments << (takesProfile(options.command) ? QFileInfo(argument).absoluteFilePath() : argument);
    arguments << QStringLiteral("--computer") << computer;
    const std::pair<bool, const char*> flags[] = {{options.oes, "--oes"},       {options.strict, "--strict"},
                                                  {options.dryRun, "--dry-run"}, {options.force, "--force"},
                                                  {options.modified, "--modified"}, {options.json, "--json"}};
    for (const auto& [set, flag] : flags)
        if (set)
            arguments << QLatin1String(flag);
    // An empty value means the option was not given, so it is left out and the child uses its own
    // default. The description gets its whole path for the same reason as the profile.
    const std::pair<QString, const char*> values[] = {
        {options.adapter, "--adapter"}, {options.page, "--page"}, {options.format, "--format"},
        {options.description.isEmpty() ? QString() : QFileInfo(options.description).absoluteFilePath(), "--description"}};
    for (const auto& [value, option] : values)
        if (!value.isEmpty())
            arguments << QLatin1String(option) << value;
    return arguments;
}

QStringList linesOf(const QByteArray& output)
{
    // The child's output is decoded in the local 8-bit encoding; trimming drops the carriage
    // returns of Windows line ends.
    QStringList lines = QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

// Called on a worker thread, where the process object is created, used and destroyed. The blocking
// waits need no event loop. A child that does not start, times out or crashes gets writeFailed, so
// that it counts in the fleet's exit code.
computerResult runInChild(const cliOptions& options, const QString& computer)
{
    QProcess child;
    child.start(childProgram(), childArguments(options, computer));
    if (!child.waitForStarted())
        return {computer, false,
                QCoreApplication::translate("drvTunerCli", "drvTunerCli could not be started: %1").arg(child.errorString()),
                exitCode::writeFailed};
    // The limit is 600000 milliseconds, told as 10 minutes. After kill, the second wait lets the
    // process really end before its object is destroyed.
    if (!child.waitForFinished(childTimeoutMilliseconds)) {
        child.kill();
        child.waitForFinished();
        return {computer, false,
                QCoreApplication::translate("drvTunerCli", "no answer within %n minutes", nullptr,
                                            childTimeoutMilliseconds / 60000),
                exitCode::writeFailed};
    }
    // Done: the save's line (the changes before it are the child's own business); failed: its reasons.
    const QByteArray standardOutput = child.readAllStandardOutput();
    const QStringList output = linesOf(standardOutput);
    const QString errors = linesOf(child.readAllStandardError()).join(QStringLiteral("; "));
    // A crashed process has no meaningful exit code of its own.
    const int code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : exitCode::writeFailed;
    if (code == exitCode::done) {
        // The last line of a JSON document is only its closing bracket, so no line is taken. In
        // plain text, a last line "Saved" with the notice "x" on standard error gives "Saved (x)".
        const QString saved = output.isEmpty() || options.json ? QString() : output.last();
        return {computer, true, errors.isEmpty() ? saved : saved + QStringLiteral(" (") + errors + QLatin1Char(')'), code,
                QString::fromLocal8Bit(standardOutput)};
    }
    // Standard error holds the reasons; standard output stands in only when it is empty.
    return {computer, false,
            QCoreApplication::translate("drvTunerCli", "exit code %1: %2")
                .arg(code)
                .arg(errors.isEmpty() ? output.join(QStringLiteral("; ")) : errors),
            code, QString::fromLocal8Bit(standardOutput)};
}

// A computer's block: its name, then its whole output, or why it failed.
void printBlock(const computerResult& result, QTextStream& out)
{
    out << "== " << result.computer << " ==\n" << result.output;
    if (result.output.isEmpty() && !result.ok)
        out << resultLine(result) << '\n';
}

// The computers' results in one document: each child's own JSON under "result".
void printJson(const QList<computerResult>& results, const QString& summary, QTextStream& out)
{
    QJsonArray list;
    // A run without a JSON object, such as one that timed out, gets an empty "result"; its reason
    // is in "message".
    for (const computerResult& result : results)
        list.append(QJsonObject{{QStringLiteral("computer"), result.computer},
                                {QStringLiteral("ok"), result.ok},
                                {QStringLiteral("exitCode"), result.exitCode},
                                {QStringLiteral("message"), result.message},
                                {QStringLiteral("result"), QJsonDocument::fromJson(result.output.toUtf8()).object()}});
    QJsonObject document{{QStringLiteral("computers"), list}};
    if (!summary.isEmpty())
        document.insert(QStringLiteral("summary"), summary);
    out << QJsonDocument(document)
               .toJson(QJsonDocument::Indented);
}
}  // namespace

bool fleetComputers(const cliOptions& options, QStringList& computers, QTextStream& err)
{
    computers = options.computers;
    if (!options.computersFile.isEmpty()) {
        QFile listFile(options.computersFile);
        if (!listFile.open(QIODevice::ReadOnly)) {
            err << QCoreApplication::translate("drvTunerCli", "Cannot read the computer list %1: %2")
                       .arg(options.computersFile, listFile.errorString())
                << '\n';
            return false;
        }
        const QStringList listed = readComputerList(listFile.readAll());
        // A file of only blank lines and comments is an error, even when --computer names others.
        if (listed.isEmpty()) {
            err << QCoreApplication::translate("drvTunerCli", "The computer list %1 names no computer.")
                       .arg(options.computersFile)
                << '\n';
            return false;
        }
        computers += listed;
    }
    // The file's own repeats are already gone, but a name may also come from --computer: PC1 there
    // and pc1, PC2 in the file give PC1, PC2.
    computers = withoutRepeats(computers);
    return true;
}

bool runsOnSeveralComputers(const QString& command)
{
    return takesProfile(command) || command == QLatin1String("get") || command == QLatin1String("list")
           || command == QLatin1String("history");
}

int runFleetCommand(const cliOptions& options, const QStringList& computers, QTextStream& out, QTextStream& err)
{
    // The uses of arguments.first() for the profile below depend on this check.
    if (takesProfile(options.command) && options.arguments.size() != 1) {
        err << QCoreApplication::translate("drvTunerCli", "%1 takes one profile file.").arg(options.command) << '\n';
        return exitCode::badInput;
    }
    // A profile on standard input is read once and handed to every computer's run as a file.
    QTemporaryFile standardInput;
    // A copy, so that the "-" can be replaced by the temporary file's name for the children. The
    // temporary file is declared at function level because it is deleted with its object and must
    // outlast every child.
    cliOptions fleetOptions = options;
    if (takesProfile(options.command) && options.arguments.first() == QLatin1String("-")) {
        QByteArray bytes;
        QString error;
        if (!readInputFile(QStringLiteral("-"), bytes, error)) {
            err << QCoreApplication::translate("drvTunerCli", "Cannot read the profile %1: %2")
                       .arg(inputName(QStringLiteral("-")), error)
                << '\n';
            return exitCode::badInput;
        }
        // The children open the file by name, so bytes still in this program's buffer would be
        // missing for them.
        if (!standardInput.open() || standardInput.write(bytes) != bytes.size() || !standardInput.flush()) {
            err << QCoreApplication::translate("drvTunerCli", "Cannot keep the profile from standard input: %1")
                       .arg(standardInput.errorString())
                << '\n';
            return exitCode::writeFailed;
        }
        fleetOptions.arguments.first() = standardInput.fileName();
    }
    // Read here only to refuse a bad profile before any computer is touched; the content is not
    // used again, as each child reads the file itself.
    profile content;
    if (takesProfile(options.command) &&
        !readProfileForTarget(fleetOptions.arguments.first(), cliOesTarget(options), content, err))
        return exitCode::badInput;
    // A restore from each computer's history saves as apply does; listing or showing it only reads.
    const bool restores = options.command == QLatin1String("history") && !options.arguments.isEmpty()
                          && options.arguments.first() == QLatin1String("restore");
    const bool saves = options.command == QLatin1String("apply") || restores;
    // Missing rights stop the run once, here, instead of once per computer.
    if (saves) {
        if (const int code = checkWriteRights(options, err); code != exitCode::done)
            return code;
    }

    // A save tells one line per computer; what only reads, or a dry run, tells each computer's whole output.
    const bool wholeOutput = !saves || options.dryRun;
    // runOnComputers calls this on the calling thread, so writing to out needs no lock. JSON waits
    // until the end, because one document has to hold all results.
    const auto report = [&](const computerResult& result) {
        if (options.json)
            return;
        if (wholeOutput)
            printBlock(result, out);
        else
            out << resultLine(result) << '\n';
        // Shows each finished computer at once while others still run.
        out << Qt::flush;
    };
    // The threads share fleetOptions by reference and only read it; it stays alive because
    // runOnComputers joins them before returning.
    const QList<computerResult> results = runOnComputers(
        computers, maxWorkers, [&fleetOptions](const QString& computer) { return runInChild(fleetOptions, computer); },
        report);
    // Counts of done and failed make sense only for a save, so commands that read get no summary,
    // and a dry run gets its own wording in text and none in JSON.
    if (options.json)
        printJson(results, saves && !options.dryRun ? resultSummary(results) : QString(), out);
    else if (saves)
        out << (options.dryRun ? resultSummary(results, dryRunSummary) : resultSummary(results)) << '\n';
    if (wholeOutput) {
        // Codes 0, 1 and 0 from three computers give 1, so the worst outcome is not hidden by a
        // later success.
        int highest = exitCode::done;
        for (const computerResult& result : results)
            highest = std::max(highest, result.exitCode);
        return highest;
    }
    // For a real save, any failed computer gives writeFailed, whatever its own code: 0, 1 and 0
    // give 2 here, since other computers may already have been written.
    const bool allDone = std::all_of(results.begin(), results.end(), [](const computerResult& r) { return r.ok; });
    return allDone ? exitCode::done : exitCode::writeFailed;
}
