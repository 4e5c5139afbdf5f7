#include "cli/cliProgram.h"

#include "cli/changeCommands.h"
#include "cli/checkCommand.h"
#include "cli/cliOptions.h"
#include "cli/exitCode.h"
#include "cli/exportCommand.h"
#include "cli/fleetCommand.h"
#include "cli/generateCommand.h"
#include "cli/historyCommand.h"
#include "cli/readCommands.h"
#ifndef _WIN32
#include "cli/storeCommand.h"
#endif
#include "model/userDialog.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

#include <utility>

namespace {
// The command line's user dialog while a command runs: loading's notices go to standard error. The
// command line asks nothing; a question is written there too and has the answer of no dialog. The
// dialog before is put back after.
class noticesTo : public userDialog {
public:
    explicit noticesTo(QTextStream& err) : err(err), previous(setUserDialog(this)) {}
    ~noticesTo() { setUserDialog(previous); }
    noticesTo(const noticesTo&) = delete;
    noticesTo& operator=(const noticesTo&) = delete;

    void message(const QString& text) override { err << text << '\n'; }
    conflictAnswer overwriteReloadOrCancel(const QString& text) override
    {
        message(text);
        return conflictAnswer::overwrite;
    }
    choice saveDiscardOrStay(const QString& text) override
    {
        message(text);
        return choice::stay;
    }

private:
    QTextStream& err;
    userDialog* previous;
};

// {"error": {"exitCode": N, "message": TEXT}}: what a failed command tells a script that asked for JSON.
QByteArray errorDocument(const QString& message, int code)
{
    const QJsonObject error{{QStringLiteral("exitCode"), code}, {QStringLiteral("message"), message}};
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(QJsonDocument::Indented);
}

// {"exitCode": N, "lines": [...]}: the lines of a command that tells its result in words (export to
// a file, generate, store), as one document.
QByteArray linesDocument(const QString& results, int code)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("exitCode"), code},
                                     {QStringLiteral("lines"), QJsonArray::fromStringList(
                                                                   results.split(QLatin1Char('\n'), Qt::SkipEmptyParts))}})
        .toJson(QJsonDocument::Indented);
}

// export to standard output: its output is the file itself, which stays as it is.
bool writesFileToOutput(const cliOptions& options)
{
    return options.command == QLatin1String("export") &&
           (options.arguments.value(0) == QLatin1String("-") || options.regFile == QLatin1String("-"));
}

using commandFunction = int (*)(const cliOptions&, QTextStream&, QTextStream&);

commandFunction commandNamed(const QString& command)
{
    static const std::pair<const char*, commandFunction> commands[] = {
        {"check", runCheckCommand},     {"list", runListCommand},     {"get", runGetCommand},
        {"set", runSetCommand},         {"defaults", runDefaultsCommand}, {"export", runExportCommand},
        {"apply", runApplyCommand},     {"diff", runDiffCommand},     {"generate", runGenerateCommand},
        {"history", runHistoryCommand},
#ifndef _WIN32
        {"store", runStoreCommand},
#endif
    };
    for (const auto& [name, function] : commands)
        if (command == QLatin1String(name))
            return function;
    return nullptr;
}

int runCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    const commandFunction function = commandNamed(options.command);
    if (!function) {
        err << QCoreApplication::translate("drvTunerCli", "The command \"%1\" works only with the substitute machine store.")
                   .arg(options.command)
            << '\n';
        return exitCode::badInput;
    }
    const bool severalComputers = options.computers.size() > 1 || !options.computersFile.isEmpty();
    if (!severalComputers)
        return function(options, out, err);
    if (!runsOnSeveralComputers(options.command)) {
        err << QCoreApplication::translate("drvTunerCli", "Only get, list, diff, apply and history work on several computers at once.")
            << '\n';
        return exitCode::badInput;
    }
    QStringList computers;
    if (!fleetComputers(options, computers, err))
        return exitCode::badInput;
    return runFleetCommand(options, computers, out, err);
}
}  // namespace

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err, bool outToTerminal)
{
    cliParseResult parsed = parseCliArguments(arguments);
    // A script that asked for JSON reads an error as JSON too, even one in the arguments.
    const bool json = parsed.options.json || arguments.mid(1).contains(QStringLiteral("--json"));
    switch (parsed.result) {
    case cliParseResult::outcome::help:
    case cliParseResult::outcome::version:
        out << parsed.text;
        return exitCode::done;
    case cliParseResult::outcome::badArguments:
        err << parsed.text << '\n';
        if (json)
            out << errorDocument(parsed.text, exitCode::badInput);
        return exitCode::badInput;
    case cliParseResult::outcome::run:
        break;
    }
    parsed.options.outToTerminal = outToTerminal;
    if (!json) {
        const noticesTo notices(err);
        const int code = runCommand(parsed.options, out, err);
        out.flush();
        err.flush();
        return code;
    }
    // With --json the messages still go to standard error; a command that failed without a
    // document of its own gets one that holds them.
    QString results;
    QString messages;
    int code = exitCode::done;
    {
        QTextStream resultStream(&results);
        QTextStream messageStream(&messages);
        const noticesTo notices(messageStream);
        code = runCommand(parsed.options, resultStream, messageStream);
    }
    err << messages;
    if (code != exitCode::done && results.isEmpty())
        out << errorDocument(messages.trimmed(), code);
    else if (writesFileToOutput(parsed.options) || !QJsonDocument::fromJson(results.toUtf8()).isNull())
        out << results;
    else
        out << linesDocument(results, code);
    out.flush();
    err.flush();
    return code;
}
