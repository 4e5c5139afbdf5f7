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
    bool fileReplaceFailed = false; // the previous file was left as it was
    QList<int> registryNotSaved;    // settings whose registry value was not written
    QList<int> fileNotSaved;        // settings that XML cannot carry, left out of the file

    bool failed() const;
    // The notice for the user; empty when the save did everything.
    QString message(const descriptionData& description) const;
};
