#pragma once

#include <QString>

class descriptionAhead;
class fontsAhead;

// The remainder of the first argument that starts with "-computerName:" and names something;
// null when there is none. Points into `argv`.
const char* remoteNameArgument(int argc, char** argv);

// Whether the command line picks OpenGL ES for this run: "--oes" as its only argument.
bool oesArgument(int argc, char** argv);

// "drvTuner [local]" or "drvTuner [name]"; "desTuner" in OpenGL ES mode.
QString panelTitle(const char* remoteName, bool oesTarget);

// Everything after the application object exists: rights, command line, the dialog and its event
// loop, with the description as read ahead and the fonts loading since the start, if they were.
// Returns the exit code.
int runPanel(int argc, char** argv, descriptionAhead* readAhead, fontsAhead* fonts);
