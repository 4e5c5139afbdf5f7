#include "machine/windowsDirectory.h"

#include "machine/targetComputer.h"
#include "machine/windowsFolder.h"

#include <QString>

QString windowsDirectory()
{
    return QString::fromLatin1(windowsFolder(remoteComputerName()));
}
