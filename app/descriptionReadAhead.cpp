#include "app/descriptionReadAhead.h"

#include "app/propertyFile.h"
#include "app/startup.h"
#include "machine/administrator.h"
#include "machine/programFolder.h"
#include "machine/startupTarget.h"
#include "model/descriptionAhead.h"
#include "model/settingsLoader.h"
#include "model/targetContext.h"

#include <system_error>

std::unique_ptr<descriptionAhead> readDescriptionAhead(int argc, char** argv)
{
    if (!isAdministrator())
        return nullptr;
    targetContext context;
    context.programFolder = runningProgramFolder();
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
