#pragma once

class QString;

// The child process that measures peak memory: brings up one window ("ours", "floor", or "empty",
// an empty dialog for the Qt baseline) on the files below `root` and prints VmHWM in bytes.
// Returns the exit code.
int runPeakChild(const QString& who, const QString& root);

// The child process that shows the eager floor ("floor") or the first-page floor ("firstPage") on
// the files below `root` and keeps it on screen, for the benchmark that times its first paint from
// outside. Returns the exit code.
int runShownFloor(const QString& who, const QString& root);
