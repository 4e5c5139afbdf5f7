/*
 * Turns names in any letter case into paths as they are spelled on disk. computerFolder() starts
 * from root() and yields only a folder that exists; below() goes on from a given folder one
 * component at a time, whether or not the result exists. Both match names through existingName().
 */
#include "machine/substitute/storeFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString parentComponent = QStringLiteral("..");
const QString currentComponent = QStringLiteral(".");

// The name of the entry of `folder` that equals `name` ignoring case, the exact one first; `name`
// itself when there is none.
QString existingName(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        return name;
    // Sorted by name, so that of two entries differing only in case the same one is taken each
    // time.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                           | QDir::NoDotAndDotDot,
                                                       QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

}  // namespace

namespace storeFolders {

QString root(const machineTarget& target)
{
    const QString configured = QFile::decodeName(QByteArray::fromStdString(target.storeRoot));
    return QDir::cleanPath(configured.isEmpty() ? QStringLiteral("/var/lib/drvTuner") : configured);
}

QString computerFolder(const machineTarget& target, const QString& name)
{
    // The name must be a single path component, or the folder could lie elsewhere than directly
    // under the root.
    const bool plainName = !name.isEmpty() && name != currentComponent && name != parentComponent
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
    if (!plainName)
        return {};
    const QString storeRoot = root(target);
    const QString folder = storeRoot + QLatin1Char('/') + existingName(storeRoot, name);
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString below(const QString& folder, const QStringList& components)
{
    QString path = folder;
    for (const QString& component : components) {
        if (component == parentComponent)
            return {};
        if (component.isEmpty() || component == currentComponent)
            continue;
        // Matched in the path found so far: "c$", "windows" becomes "C$/Windows" when that exists.
        // Below a missing folder nothing matches, and the rest stays as asked.
        path += QLatin1Char('/') + existingName(path, component);
    }
    return path;
}

}  // namespace storeFolders
