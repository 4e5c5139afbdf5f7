#pragma once

#include "machine/machineTarget.h"

class QString;

// The path under which this platform's file functions reach a Windows path of the target's computer.
// Empty when the path cannot be reached there (a missing computer or drive, a ".." component, or a
// path that is not on a drive share of the remote target computer).
QString nativeFilePath(const machineTarget& target, const QString& windowsPath);

// The folder, ending with a separator, where the program keeps its own choices (the target
// chosen with File > OES): the program's folder `programFolder` on Windows; on Linux the machine
// store's folder, which the package owns, so that an installed program never writes into /usr.
QString programStateFolder(const machineTarget& target, const QString& programFolder);
