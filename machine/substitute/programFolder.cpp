#include "machine/programFolder.h"

#include <QDir>
#include <QFileInfo>

QString runningProgramFolder()
{
    // The kernel names the program's file, as the application object finds it.
    const QFileInfo executable(QStringLiteral("/proc/self/exe"));
    if (!executable.isSymLink())
        return {};
    const QString path = QFileInfo(executable.canonicalFilePath()).path();
    return path.isEmpty() ? path : QDir::toNativeSeparators(path) + QDir::separator();
}
