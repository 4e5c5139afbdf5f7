#pragma once

#include <QList>
#include <QString>

class settingsCore;

// One setting that a save would change in the registry or the configuration file now.
struct pendingChange {
    int page = 0;         // index into the description's pages
    int setting = 0;      // index into the description's settings
    QString where;        // the registry value or the file element
    QString storedText;   // what the registry or the file holds now; null when nothing
    QString storedWords;
    QString newText;      // the value text the save writes
    QString newWords;
};

// What a save would write now that differs from what is stored, page by page in the save's order:
// every setting the save writes (settingValues::isWrittenBySave) whose value text differs from the
// registry value under the adapter (compared as numbers) or from the file element. `adapter` names
// the adapter in `where`; `configFileName` the file.
QList<pendingChange> pendingChanges(const settingsCore& core, const QString& adapter, const QString& configFileName);

// Puts the setting back to what its store holds, as loading reads it: a registry-stored setting to
// its registry value, a file-stored one to its element; to its default, not written by a save, when
// the store holds nothing.
void revertPendingChange(settingsCore& core, int setting);
