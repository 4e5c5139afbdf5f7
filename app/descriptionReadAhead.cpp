#include "app/descriptionReadAhead.h"

#include "app/propertyFile.h"
#include "app/startup.h"
#include "machine/administrator.h"
#include "machine/startupTarget.h"
#include "model/descriptionAhead.h"
#include "model/settingsLoader.h"
#include "model/targetContext.h"

#include <QDir>
#include <QFileInfo>

#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// The program's folder as the application object will give it, found without one; empty when it
// cannot be told.
QString programFolder()
{
#if defined(Q_OS_LINUX)
    const QFileInfo executable(QStringLiteral("/proc/self/exe"));
    if (!executable.isSymLink())
        return {};
    const QString path = QFileInfo(executable.canonicalFilePath()).path();
#elif defined(Q_OS_WIN)
    wchar_t name[MAX_PATH + 1];
    const DWORD length = GetModuleFileNameW(nullptr, name, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH)
        return {};
    const QString path = QFileInfo(QDir::fromNativeSeparators(QString::fromWCharArray(name, int(length)))).path();
#else
    const QString path;
#endif
    return path.isEmpty() ? path : QDir::toNativeSeparators(path) + QDir::separator();
}
}  // namespace

std::unique_ptr<descriptionAhead> readDescriptionAhead(int argc, char** argv)
{
    if (!isAdministrator())
        return nullptr;
    targetContext context;
    context.programFolder = programFolder();
    if (context.programFolder.isEmpty())
        return nullptr;
    context.machine = startupMachineTarget(remoteNameArgument(argc, argv));
    // The panel decides its target the same way, telling what it could not read.
    const bool oes = oesArgument(argc, argv) || readPropertyFile(context.machine, propertyFileName(context.machine, context.programFolder)).oes;
    context.files = oes ? openGLESFiles() : openGLFiles();
    const QString path = findDescription(context);
    // Loading tells why a file it may not open is not read.
    if (nativeFileAccess(context.machine, path) != fileAccess::allowed)
        return nullptr;
    try {
        return std::make_unique<descriptionAhead>(path);
    } catch (const std::system_error&) {
        // No thread to be had: loading reads the file itself.
        return nullptr;
    }
}
