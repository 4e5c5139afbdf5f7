#pragma once

class QTextStream;
struct cliOptions;

// `store init [ADAPTER...]` and `store import FILE.reg` for the computer of --computer (the local
// one without it), in the substitute machine store.
int runStoreCommand(const cliOptions& options, QTextStream& out, QTextStream& err);
