#pragma once

#include "app/panelStart.h"

#include <QString>

// The start the program gives a panel run from `programFolder` (a trailing separator is added): the
// process's computer and machine store, as the program's start reads them.
panelStart testPanelStart(const QString& programFolder, bool oesForThisRun = false);
