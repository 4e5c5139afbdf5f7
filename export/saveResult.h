#pragma once

#include "export/fileStatus.h"

#include <QList>
#include <QString>

struct descriptionData;

// What one save did: its status, and what it could not do, as settings (indexes into the
// description) and as the text to show the user.
struct saveResult {
    fileStatus status = fileOk;
    QString filePath;               // the configuration file, as the panel names it
    bool fileOpenFailed = false;    // nothing at all was written
    QString fileRefusal;            // why the file was not even opened, when it was refused
    bool fileExisted = false;       // a file stood at filePath when the save began
    bool fileReplaceFailed = false; // the new file did not replace the previous one (or was not created)
    QList<int> registryRefused;     // registry settings whose value is not a 32-bit number: nothing was written
    QList<int> registryNotSaved;    // settings whose registry value was not written
    QList<int> fileNotSaved;        // settings that XML cannot carry, left out of the file
    QList<int> fileKeptPrevious;    // settings that XML cannot carry, their previous element kept as it was
    QList<int> nowStored;           // settings whose value is now what their registry value or element holds

    bool failed() const;
    // The notice for the user; empty when the save did everything.
    QString message(const descriptionData& description) const;
};
