/*
 * Bundles folder, machine and flag into a panelStart; the folder is expected without a trailing
 * separator.
 */
#include "testPanelStart.h"

panelStart testPanelStart(const QString& programFolder, const machineTarget& machine, bool oesForThisRun)
{
    panelStart start;
    start.machine = machine;
    start.programFolder = programFolder + QLatin1Char('/');
    start.oesForThisRun = oesForThisRun;
    return start;
}
