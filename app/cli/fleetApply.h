#pragma once

#include <QStringList>

class QTextStream;
struct cliOptions;

// `apply FILE` to several computers: each in a child process of drvTunerCli, a bounded number at
// once; one result line per computer as it is known, in the order given, then a summary. A computer
// that fails does not stop the others. Returns done when all were done, writeFailed otherwise.
int runFleetApply(const cliOptions& options, const QStringList& computers, QTextStream& out, QTextStream& err);

// The computers of --computer and --computers LISTFILE, each once; false with the reason on `err`
// when the list file cannot be read or names none.
bool fleetComputers(const cliOptions& options, QStringList& computers, QTextStream& err);
