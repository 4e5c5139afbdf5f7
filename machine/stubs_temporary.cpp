/*
 * Gives fixed answers for the machine layer's functions: paths pass through unchanged and registry
 * access reports failure, while isAdministrator alone asks the system, comparing the effective
 * user id with zero.
 */
#include "machine/administrator.h"
#include "machine/filePaths.h"
#include "machine/registry.h"
#include "machine/windowsDirectory.h"

#include <QString>
#include <unistd.h>

// Placeholders until the machine layer lands.
bool isAdministrator() { return geteuid() == 0; }
QString nativeFilePath(const QString& windowsPath) { return windowsPath; }
void toRemotePath(QString&) {}
QString windowsDirectory() { return QStringLiteral("C:\\Windows\\"); }
bool registryRead(const QString&, const QString&, int, QString*) { return false; }
bool registryWrite(const QString&, const QString&, int, const QString&) { return false; }
