#include "app/cli/cliProgram.h"

#include "app/cli/checkCommand.h"
#include "app/cli/cliOptions.h"
#include "app/cli/exitCode.h"

#include <QStringList>
#include <QTextStream>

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
    if (parsed.options.command == QLatin1String("check"))
        return runCheckCommand(parsed.options, out, err);
    err << "The command \"" << parsed.options.command << "\" is not available yet.\n";
    return exitCode::badInput;
}
