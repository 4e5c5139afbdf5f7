#include "machine/fileAccess.h"

#include <QFileInfo>
#include <QString>

// Windows has no substitute store to leave; only the kind of file counts.
fileAccess nativeFileAccess(const machineTarget&, const QString& nativePath)
{
    const QFileInfo info(nativePath);
    return info.exists() && !info.isFile() ? fileAccess::notRegularFile : fileAccess::allowed;
}

QString refusedRegistryFile(const machineTarget&) { return QString(); }
