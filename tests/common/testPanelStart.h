#pragma once

#include "app/panelStart.h"
#include "machine/startupTarget.h"

#include <QString>

// The start the program gives a panel run from `programFolder` (a trailing separator is added) for
// `machine`: the local computer of the machine store DRVTUNER_ROOT names unless a test passes another
// target, made as the program makes it.
panelStart testPanelStart(const QString& programFolder, const machineTarget& machine = startupMachineTarget(nullptr),
                          bool oesForThisRun = false);
