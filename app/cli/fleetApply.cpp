/*
 * Applies one profile to several computers by running drvTunerCli once for each. fleetComputers()
 * gathers the names; runFleetApply() then checks what would fail alike on each of them (argument
 * count, profile, target, write rights) before the first child starts. runOnComputers() uses
 * applyInChild() for each computer with at most maxWorkers at once, and a child's exit code and
 * output become one computerResult. The results are reported as they come or, with --json,
 * gathered into one document at the end. The profile's file has to exist until the last child is
 * done.
 */
#include "app/cli/fleetApply.h"

#include "app/cli/cliOptions.h"
#include "app/cli/cliSession.h"
#include "app/cli/computerList.h"
#include "app/cli/computerRunner.h"
#include "app/cli/exitCode.h"
#include "app/cli/inputFile.h"
#include "app/cli/profileFile.h"
#include "app/cli/sessionSave.h"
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
// Limits the children running at the same time, not the computers in all.
constexpr int maxWorkers = 8;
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

// The child gets one --computer and no list file, so its own runCommand() applies the profile
// directly instead of starting children again. An option that changes what apply does has to be
// passed on here to take effect. --json is held back, since applyInChild() reads the child's plain
// lines. Paths are made absolute so that they do not depend on the child's working directory.
QStringList childArguments(const cliOptions& options, const QString& computer)
{
    QStringList arguments{QStringLiteral("apply"), QFileInfo(options.arguments.first()).absoluteFilePath(),
                          QStringLiteral("--computer"), computer};
    if (options.oes)
        arguments << QStringLiteral("--oes");
    if (options.strict)
        arguments << QStringLiteral("--strict");
    if (options.dryRun)
        arguments << QStringLiteral("--dry-run");
    if (options.force)
        arguments << QStringLiteral("--force");
    if (!options.adapter.isEmpty())
        arguments << QStringLiteral("--adapter") << options.adapter;
    if (!options.description.isEmpty())
        arguments << QStringLiteral("--description") << QFileInfo(options.description).absoluteFilePath();
    return arguments;
}

QStringList linesOf(const QByteArray& output)
{
    QStringList lines = QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // trimmed() also takes off the "\r" of a Windows line end.
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

computerResult applyInChild(const cliOptions& options, const QString& computer)
{
    QProcess child;
    child.start(childProgram(), childArguments(options, computer));
    if (!child.waitForStarted())
        return {computer, false, QStringLiteral("drvTunerCli could not be started: ") + child.errorString()};
    if (!child.waitForFinished(childTimeoutMilliseconds)) {
        // kill() does not wait, so the second wait lets the child end before the QProcess is
        // destroyed.
        child.kill();
        child.waitForFinished();
        return {computer, false, QStringLiteral("no answer within %1 minutes").arg(childTimeoutMilliseconds / 60000)};
    }
    // Done: the save's line (the changes before it are the child's own business); failed: its reasons.
    const QStringList output = linesOf(child.readAllStandardOutput());
    const QString errors = linesOf(child.readAllStandardError()).join(QStringLiteral("; "));
    // An exit code means something only after a normal exit, so a crashed child counts as failed
    // whatever the code reads.
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == exitCode::done) {
        const QString saved = output.isEmpty() ? QString() : output.last();
        return {computer, true, errors.isEmpty() ? saved : saved + QStringLiteral(" (") + errors + QLatin1Char(')')};
    }
    // With nothing on standard error, the child's ordinary output has to explain the failure.
    return {computer, false,
            QStringLiteral("exit code %1: ").arg(child.exitCode()) + (errors.isEmpty() ? output.join(QStringLiteral("; ")) : errors)};
}
}  // namespace

bool fleetComputers(const cliOptions& options, QStringList& computers, QTextStream& err)
{
    computers = options.computers;
    if (!options.computersFile.isEmpty()) {
        QFile listFile(options.computersFile);
        if (!listFile.open(QIODevice::ReadOnly)) {
            err << "Cannot read the computer list " << options.computersFile << ": " << listFile.errorString() << '\n';
            return false;
        }
        const QStringList listed = readComputerList(listFile.readAll());
        if (listed.isEmpty()) {
            err << "The computer list " << options.computersFile << " names no computer.\n";
            return false;
        }
        computers += listed;
    }
    // Repeats are dropped after joining, so a computer named both by --computer and in the list
    // file is worked on once.
    computers = withoutRepeats(computers);
    return true;
}

int runFleetApply(const cliOptions& options, const QStringList& computers, QTextStream& out, QTextStream& err)
{
    if (options.arguments.size() != 1) {
        err << "apply takes one profile file.\n";
        return exitCode::badInput;
    }
    // A profile on standard input is read once and handed to every computer's run as a file.
    QTemporaryFile standardInput;
    cliOptions fleetOptions = options;
    if (options.arguments.first() == QLatin1String("-")) {
        QByteArray bytes;
        QString error;
        if (!readInputFile(QStringLiteral("-"), bytes, error)) {
            err << "Cannot read the profile " << inputName(QStringLiteral("-")) << ": " << error << '\n';
            return exitCode::badInput;
        }
        // The children open the file by name, so the bytes have to be flushed to it before any of
        // them starts. standardInput removes its file when it is destroyed, at the end of this
        // function.
        if (!standardInput.open() || standardInput.write(bytes) != bytes.size() || !standardInput.flush()) {
            err << "Cannot keep the profile from standard input: " << standardInput.errorString() << '\n';
            return exitCode::writeFailed;
        }
        fleetOptions.arguments.first() = standardInput.fileName();
    }
    profile content;
    // The parsed content is not used further: reading it here reports a broken profile once rather
    // than once per computer.
    if (!readProfileForTarget(fleetOptions.arguments.first(), cliOesTarget(options), content, err))
        return exitCode::badInput;
    if (const int code = checkWriteRights(options, err); code != exitCode::done)
        return code;

    const auto report = [&](const computerResult& result) {
        if (!options.json)
            out << resultLine(result) << '\n' << Qt::flush;
    };
    const QList<computerResult> results = runOnComputers(
        computers, maxWorkers, [&fleetOptions](const QString& computer) { return applyInChild(fleetOptions, computer); }, report);
    if (options.json) {
        QJsonArray list;
        for (const computerResult& result : results)
            list.append(QJsonObject{{QStringLiteral("computer"), result.computer},
                                    {QStringLiteral("ok"), result.ok},
                                    {QStringLiteral("message"), result.message}});
        out << QJsonDocument(QJsonObject{{QStringLiteral("computers"), list},
                                         {QStringLiteral("summary"), resultSummary(results)}})
                   .toJson(QJsonDocument::Indented);
    } else {
        out << resultSummary(results) << '\n';
    }
    // One failed computer is enough for writeFailed, whatever its child's own exit code was.
    const bool allDone = std::all_of(results.begin(), results.end(), [](const computerResult& r) { return r.ok; });
    return allDone ? exitCode::done : exitCode::writeFailed;
}
