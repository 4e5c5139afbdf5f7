#pragma once

#include "machine/machineTarget.h"

#include <QString>

class descriptionAhead;

// What the program's start hands the panel: the computer with its machine store and lock wait, the
// program's folder, whether the command line chose OpenGL ES for this run, and the description's file
// as read ahead since the program started, if it was. The panel picks the target's files and the
// adapter itself, and reads the description anew when what was read ahead is not the file it finds.
struct panelStart {
    machineTarget machine;
    QString programFolder;  // with a trailing separator
    bool oesForThisRun = false;
    descriptionAhead* readAhead = nullptr;  // owned by the program's start, outliving the panel
};
