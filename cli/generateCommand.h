#pragma once

class QTextStream;
struct cliOptions;

// `generate [DIR]`: the configuration reader's header and source, in the folder "KelpSrc" of DIR
// (the current folder without DIR), as the panel's menu entry would write them.
int runGenerateCommand(const cliOptions& options, QTextStream& out, QTextStream& err);
