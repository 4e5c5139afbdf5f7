#pragma once

#include "machine/machineTarget.h"

#include <QString>

// What the program's start hands the panel: the computer with its machine store and lock wait, the
// program's folder, and whether the command line chose OpenGL ES for this run. The panel picks the
// target's files and the adapter itself.
struct panelStart {
    machineTarget machine;
    QString programFolder;  // with a trailing separator
    bool oesForThisRun = false;
};
