#pragma once

#include "machine/machineTarget.h"

#include <QString>

class descriptionAhead;
class fontsAhead;

// What the program's start hands the panel: the computer with its machine store and lock wait, the
// program's folder, whether the command line chose OpenGL ES for this run, the description's file as
// read ahead since the program started, if it was, and the fonts loading since then. The panel picks
// the target's files and the adapter itself, and reads the description anew when what was read ahead
// is not the file it finds.
struct panelStart {
    machineTarget machine;
    QString programFolder;  // with a trailing separator
    bool oesForThisRun = false;
    descriptionAhead* readAhead = nullptr;  // owned by the program's start, outliving the panel
    const fontsAhead* fonts = nullptr;      // likewise; none: the framework loads the fonts itself
};
