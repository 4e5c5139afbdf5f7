#include "testPanelStart.h"

#include "machine/targetComputer.h"

panelStart testPanelStart(const QString& programFolder, bool oesForThisRun)
{
    panelStart start;
    start.machine = processMachineTarget();
    start.programFolder = programFolder + QLatin1Char('/');
    start.oesForThisRun = oesForThisRun;
    return start;
}
