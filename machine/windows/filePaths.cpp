#include "machine/filePaths.h"

#include "machine/targetPath.h"

#include <QString>

// Windows reaches its own paths, local and on administrative shares, as they stand.
QString nativeFilePath(const machineTarget& target, const QString& windowsPath)
{
    return pathAllowedForTarget(target, windowsPath) ? windowsPath : QString();
}

QString programStateFolder(const machineTarget&, const QString& programFolder) { return programFolder; }
