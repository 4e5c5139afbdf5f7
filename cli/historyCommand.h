#pragma once

class QTextStream;
struct cliOptions;

// `history`: the saves kept beside the configuration file, newest first, numbered from 1;
// `history show N`: one save in full; `history restore N`: the values as they were just before save
// N, checked and saved as `apply` does.
int runHistoryCommand(const cliOptions& options, QTextStream& out, QTextStream& err);
