/*
 * Chooses one of three notices from two findings, the adapters passed in and the folder tested
 * here, or returns an empty text when there is nothing to tell. A target without a computer name
 * counts as local and returns before the folder is looked at.
 */
#include "app/unreachableComputer.h"

#include "machine/filePaths.h"

#include <QCoreApplication>
#include <QFileInfo>

QString unreachableComputerNotice(const machineTarget& target, bool adaptersFound, const QString& configDirectory)
{
    const char* computerName = target.computerName();
    if (!computerName)
        return QString();
    const QString nativeFolder = nativeFilePath(target, configDirectory);
    // A path that could not be formed counts as a missing folder, and so does a path that leads to
    // a plain file.
    const bool folderFound = !nativeFolder.isEmpty() && QFileInfo(nativeFolder).isDir();
    if (adaptersFound && folderFound)
        return QString();
    const QString computer = QString::fromLocal8Bit(computerName);
    if (!adaptersFound && !folderFound)
        return QCoreApplication::translate("unreachableComputer",
                                           "The computer %1 could not be reached: neither its registry with its display "
                                           "adapters nor its folder %2 answered. The panel shows the description's "
                                           "defaults, not the values of %1, and a save will fail.")
            .arg(computer, configDirectory);
    if (!adaptersFound)
        return QCoreApplication::translate("unreachableComputer",
                                           "The registry of %1 could not be reached, or it lists no display adapter. "
                                           "Settings stored in the registry show their defaults, not the values of %1, "
                                           "and saving them will fail; the other settings come from its configuration "
                                           "file.")
            .arg(computer);
    // Reached only when the adapters were found and the folder was not. The text names %2 before
    // %1, but the numbers decide: the computer fills both %1 places, the folder fills %2.
    return QCoreApplication::translate("unreachableComputer",
                                       "The folder %2 of %1 could not be reached. Settings stored in the configuration "
                                       "file show their defaults, not the values of %1, and saving them will fail; the "
                                       "registry settings come from %1.")
        .arg(computer, configDirectory);
}
