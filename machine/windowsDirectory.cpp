#include "machine/windowsDirectory.h"

#include "machine/windowsFolder.h"

#include <QString>

QString windowsDirectory(const machineTarget& target)
{
    // The system's 8-bit encoding: that of the computer name from the command line and of the
    // platform's 8-bit folder and registry texts.
    return QString::fromLocal8Bit(windowsFolder(target));
}
