#pragma once

#include "machine/machineTarget.h"

class QString;

// The path under which this platform's file functions reach a Windows path of the target's computer.
// Empty when the path cannot be reached there (a missing computer or drive, a ".." component, or a
// path that is not on a drive share of the remote target computer).
QString nativeFilePath(const machineTarget& target, const QString& windowsPath);
