/*
 * Builds two fixed sets of file names, each on the first call of its function; later calls return
 * a reference to the same object.
 */
#include "model/targetFiles.h"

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
