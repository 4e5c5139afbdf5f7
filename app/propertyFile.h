#pragma once

#include "machine/fileAccess.h"

#include <QString>

// The file that keeps the target chosen with File > OES: in the program's state folder.
QString propertyFileName(const machineTarget& machine, const QString& programFolder);

// What the property file says: OpenGL ES when its first line is the word OES. It is read only when
// the panel may open it; a missing file says OpenGL.
struct propertyFileRead {
    fileAccess access = fileAccess::allowed;
    bool oes = false;
};
propertyFileRead readPropertyFile(const machineTarget& machine, const QString& fileName);
