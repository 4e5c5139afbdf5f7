/*
 * Runs the command-line program's entry function with its output and errors collected in strings.
 */
#include "inProcessRun.h"

#include "cli/cliProgram.h"

#include <QTextStream>

cliRun runInProcess(QStringList arguments)
{
    arguments.prepend(QStringLiteral("drvTunerCli"));
    cliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = runCli(arguments, out, err);
    return run;
}
