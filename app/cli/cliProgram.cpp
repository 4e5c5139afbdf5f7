/*
 * Runs one command-line call from arguments to exit code. runCli() prints help, the version or a
 * parse error itself. For a command it first installs noticesTo, so that notices raised on the way
 * reach the error stream, and then runCommand() picks the function from a table or, for several
 * computers, hands the work to the fleet functions.
 */
#include "app/cli/cliProgram.h"

#include "app/cli/changeCommands.h"
#include "app/cli/checkCommand.h"
#include "app/cli/cliOptions.h"
#include "app/cli/exitCode.h"
#include "app/cli/exportCommand.h"
#include "app/cli/fleetApply.h"
#include "app/cli/generateCommand.h"
#include "app/cli/historyCommand.h"
#include "app/cli/readCommands.h"
#ifndef _WIN32
#include "app/cli/storeCommand.h"
#endif
#include "model/userDialog.h"

#include <QStringList>
#include <QTextStream>

#include <utility>

namespace {
// The command line's user dialog while a command runs: loading's notices go to standard error. The
// command line asks nothing; a question is written there too and has the answer of no dialog. The
// dialog before is put back after.
class noticesTo : public userDialog {
public:
    // setUserDialog() hands back the dialog it replaces, which the destructor needs.
    explicit noticesTo(QTextStream& err) : err(err), previous(setUserDialog(this)) {}
    ~noticesTo() { setUserDialog(previous); }
    // A copy's destructor would put the previous dialog back while this one is still in use.
    noticesTo(const noticesTo&) = delete;
    noticesTo& operator=(const noticesTo&) = delete;

    void message(const QString& text) override { err << text << '\n'; }
    bool question(const QString& text) override
    {
        message(text);
        return true;
    }
    choice saveDiscardOrStay(const QString& text) override
    {
        message(text);
        // Nobody is there to answer, so neither saving nor discarding is chosen.
        return choice::stay;
    }

private:
    QTextStream& err;
    userDialog* previous;
};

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
    // cliCommands() lists "store" on every platform, but its table entry is left out on Windows;
    // there the command gets past parsing and ends here.
    if (!function) {
        err << "The command \"" << options.command << "\" works only with the substitute machine store.\n";
        return exitCode::badInput;
    }
    // One --computer runs in this process. Two of them, or a list file even with a single name,
    // take the fleet's way.
    const bool severalComputers = options.computers.size() > 1 || !options.computersFile.isEmpty();
    if (!severalComputers)
        return function(options, out, err);
    if (options.command != QLatin1String("apply")) {
        err << "Only apply works on several computers at once.\n";
        return exitCode::badInput;
    }
    QStringList computers;
    if (!fleetComputers(options, computers, err))
        return exitCode::badInput;
    return runFleetApply(options, computers, out, err);
}
}  // namespace

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const cliParseResult parsed = parseCliArguments(arguments);
    switch (parsed.result) {
    case cliParseResult::outcome::help:
    case cliParseResult::outcome::version:
        out << parsed.text;
        return exitCode::done;
    case cliParseResult::outcome::badArguments:
        err << parsed.text << '\n';
        return exitCode::badInput;
    case cliParseResult::outcome::run:
        break;
    }
    // It needs a name: an unnamed temporary would be destroyed at the end of this statement, and
    // the previous dialog would be back before the command runs.
    const noticesTo notices(err);
    const int code = runCommand(parsed.options, out, err);
    out.flush();
    err.flush();
    return code;
}
