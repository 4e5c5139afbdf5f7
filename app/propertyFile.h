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

// The word the property file holds for a target: OES or OGL.
QString targetWord(bool oes);

// Writes the target's word as the file's content, replacing the file only once written
// whole; false when it may not be written or the write fails.
bool writePropertyFile(const machineTarget& machine, const QString& fileName, bool oes);
