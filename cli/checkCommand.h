#pragma once

class QTextStream;
struct cliOptions;

// `check [FILE]`: lints the description FILE, else --description, else the one the panel would load.
// Findings go to `out` ("FILE:LINE: error: ..." lines and a count, or one JSON document); argument
// and file problems to `err`. Returns 0 without errors, 1 with errors or bad arguments.
int runCheckCommand(const cliOptions& options, QTextStream& out, QTextStream& err);
