/*
 * Keeps two fixed sets of file names and a separate current copy, which starts as the OpenGL set.
 * Replacing it also changes what references returned earlier by currentTargetFiles read.
 */
#include "app/targetFiles.h"

namespace {
targetFiles current = openGLFiles();
}  // namespace

const targetFiles& openGLFiles()
{
    static const targetFiles files{QStringLiteral("glDescription.xml"), QStringLiteral("glConfig.xml"),
                                   QStringLiteral("glConfig")};
    return files;
}

const targetFiles& openGLESFiles()
{
    static const targetFiles files{QStringLiteral("glesDescription.xml"), QStringLiteral("glesConfig.xml"),
                                   QStringLiteral("glesConfig")};
    return files;
}

const targetFiles& currentTargetFiles() { return current; }

void setCurrentTargetFiles(const targetFiles& files) { current = files; }
