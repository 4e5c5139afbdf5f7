#include "machine/fileAccess.h"

#include "machine/substitute/storeFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace {

bool isInside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// `absolutePath` with every link resolved; the components that do not exist yet are appended as
// written. Empty when a link cannot be followed (dangling, or a loop).
QString realLocation(const QString& absolutePath)
{
    QString existing = absolutePath;
    QString missing;
    struct stat entry {};
    while (::lstat(QFile::encodeName(existing).constData(), &entry) != 0) {
        const qsizetype cut = existing.lastIndexOf(QLatin1Char('/'));
        if (cut <= 0)
            return absolutePath;
        missing.prepend(existing.mid(cut));
        existing.truncate(cut);
    }
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(existing).constData(), resolved))
        return {};
    return QFile::decodeName(resolved) + missing;
}

}  // namespace

fileAccess nativeFileAccess(const machineTarget& target, const QString& nativePath)
{
    if (nativePath.isEmpty())
        return fileAccess::allowed;
    const QString absolute = QDir::cleanPath(QFileInfo(nativePath).absoluteFilePath());
    const QString root = QDir::cleanPath(QFileInfo(storeFolders::root(target)).absoluteFilePath());
    // Only what the store maps is bound to it; a path of this machine named as such is not.
    if (isInside(absolute, root)) {
        const QString realRoot = realLocation(root);
        const QString real = realLocation(absolute);
        if (realRoot.isEmpty() || real.isEmpty() || !isInside(real, realRoot))
            return fileAccess::outsideStore;
    }
    struct stat file {};
    if (::stat(QFile::encodeName(nativePath).constData(), &file) == 0 && !S_ISREG(file.st_mode))
        return fileAccess::notRegularFile;
    return fileAccess::allowed;
}

QString refusedRegistryFile(const machineTarget& target)
{
    const char* computer = target.computerName();
    const QString folder =
        storeFolders::computerFolder(target, computer ? QString::fromLocal8Bit(computer) : storeFolders::localComputer);
    if (folder.isEmpty())
        return QString();
    const QString registryFile = folder + QStringLiteral("/registry.db");
    if (!QFileInfo(registryFile).exists() && !QFileInfo(registryFile).isSymLink())
        return QString();
    return nativeFileAccess(target, registryFile) == fileAccess::allowed ? QString() : registryFile;
}
