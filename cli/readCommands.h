#pragma once

class QTextStream;
struct cliOptions;

// `list [--modified] [--page NAME] [FILTER]`: every setting with its value, where it came from,
// whether it differs from its default and where it is stored.
int runListCommand(const cliOptions& options, QTextStream& out, QTextStream& err);

// `get NAME...`: the named settings, as `list` shows them.
int runGetCommand(const cliOptions& options, QTextStream& out, QTextStream& err);
