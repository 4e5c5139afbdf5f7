#pragma once

#include <QStringList>

class QTextStream;
struct cliOptions;

// A command on several computers: each in a child process of drvTunerCli, a bounded number at once.
// `apply` prints one result line per computer as it is known, in the order given, then a summary,
// and returns done when all were done, writeFailed otherwise. A dry run of apply, `get`, `list` and
// `diff` print each computer's whole output in a block headed by its name (a dry run says "would
// change" instead of "done"), and return the highest exit code of the computers. With --json: one
// document of every computer's result. A computer that fails does not stop the others.
int runFleetCommand(const cliOptions& options, const QStringList& computers, QTextStream& out, QTextStream& err);

// The commands that run on several computers.
bool runsOnSeveralComputers(const QString& command);

// The computers of --computer and --computers LISTFILE, each once; false with the reason on `err`
// when the list file cannot be read or names none.
bool fleetComputers(const cliOptions& options, QStringList& computers, QTextStream& err);
