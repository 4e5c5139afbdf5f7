#pragma once

class QTextStream;
struct cliOptions;

// `export FILE`: a profile of every setting's value. `export --reg FILE`: the registry-stored
// settings of the adapter as a .reg file that reg.exe and regedit import.
int runExportCommand(const cliOptions& options, QTextStream& out, QTextStream& err);
