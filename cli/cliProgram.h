#pragma once

#include <QStringList>

class QTextStream;

// The whole command line: parses `arguments` (the program path first), runs the command, writes
// results to `out` and messages to `err`, and returns the exit code. `outToTerminal` tells whether
// `out` reaches a terminal, where tables are aligned for reading.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err, bool outToTerminal = false);
