/*
 * Translates a Windows path into a path on this machine. Share paths and drive paths are both
 * split into computer, drive share and remaining components, then resolved through the store's
 * folders; other paths only have their backslashes changed. An empty result means that the path is
 * not allowed for the target or cannot be reached.
 */
#include "machine/filePaths.h"

#include "machine/substitute/storeFolders.h"
#include "machine/targetPath.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

bool isDriveLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The folder of drive share `share` ("C$") on `computer`, then `rest` below it; empty when the
// computer, the share or the path cannot be reached.
QString mapOnComputer(const machineTarget& target, const QString& computer, const QString& share,
                      const QStringList& rest)
{
    // "C$" passes, while "CD$" or "print" yields an empty path.
    const bool driveShare = share.size() == 2 && isDriveLetter(share.at(0)) && share.at(1) == QLatin1Char('$');
    const QString computerFolder = storeFolders::computerFolder(target, computer);
    if (!driveShare || computerFolder.isEmpty())
        return {};
    const QString driveFolder = storeFolders::below(computerFolder, {share});
    // The drive's folder must exist; for the rest no such check is made here, so a file yet to be
    // created can be mapped.
    if (!QFileInfo(driveFolder).isDir())
        return {};
    return storeFolders::below(driveFolder, rest);
}

}  // namespace

QString nativeFilePath(const machineTarget& target, const QString& windowsPath)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    if (!pathAllowedForTarget(target, windowsPath))
        return {};
    // Splitting drops empty parts and with them a trailing separator, so it is noted here and put
    // back at the end.
    const bool endsWithSeparator = windowsPath.endsWith(QLatin1Char('\\')) || windowsPath.endsWith(QLatin1Char('/'));
    QString mapped;
    // "\\PC\C$\dir\a.txt" gives computer "PC", share "C$" and the rest "dir" and "a.txt".
    if (windowsPath.startsWith(QStringLiteral("\\\\"))) {
        QStringList components = windowsPath.mid(2).split(separators, Qt::SkipEmptyParts);
        if (components.size() < 2)
            return {};
        const QString computer = components.takeFirst();
        const QString share = components.takeFirst();
        mapped = mapOnComputer(target, computer, share, components);
    } else if (windowsPath.size() >= 2 && isDriveLetter(windowsPath.at(0)) && windowsPath.at(1) == QLatin1Char(':')) {
        // "c:\dir" becomes share "c$" of the local computer, the letter's case kept.
        mapped = mapOnComputer(target, storeFolders::localComputer, windowsPath.left(1) + QLatin1Char('$'),
                               windowsPath.mid(2).split(separators, Qt::SkipEmptyParts));
    } else {
        // A path of this machine: only its backslashes become separators.
        return QString(windowsPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    // An empty result must stay empty: with a separator added it would name the root folder.
    if (!mapped.isEmpty() && endsWithSeparator)
        mapped += QLatin1Char('/');
    return mapped;
}

QString programStateFolder(const machineTarget& target, const QString&)
{
    return storeFolders::root(target) + QLatin1Char('/');
}
