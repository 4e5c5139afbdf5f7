#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

// One setting a save changed: what its registry value or configuration file element held before
// and what the save wrote there.
struct historyChange {
    QString mangledName;
    QString name;            // the setting's name as shown
    bool inRegistry = false; // a registry value of the adapter key, else an element of the file
    QString place;           // the registry value's or the element's name
    int registryType = 0;    // the registry value's type code
    QString oldValueText;    // the setting's value text before the save (as loaded or last saved)
    QString newValueText;    // the value text the save wrote
    QString oldStored;       // the registry value's bytes in hex or the element's text; null: none stood there
    QString newStored;
};

// One save: when, by whom and where.
struct historyHeader {
    QDateTime time;          // UTC
    QString program;         // "drvTuner" or "drvTunerCli"
    QString user;
    QString computer;
    QString adapter;         // the adapter's registry key
    QString target;          // "OpenGL" or "OpenGL ES"
};

// One save as read back: its header and the settings it changed.
struct historyEntry : historyHeader {
    QList<historyChange> changes;
};

// Gives the change at `index` of an entry being written.
using historyChangeAt = std::function<historyChange(qsizetype index)>;

// Writes the entry of `header` to `device` as the JSON document its history file holds, in pieces
// as it is made. Its `changeCount` changes come one at a time from `changeAt`: a large save never
// holds them all as historyChange. False when the device refused a write.
bool writeHistoryEntry(const historyHeader& header, qsizetype changeCount, const historyChangeAt& changeAt,
                       QIODevice& device);
// Reads an entry written by writeHistoryEntry; false, with the reason in `problem`, when a field is
// missing or of the wrong kind.
bool historyEntryFromJson(const QJsonObject& object, historyEntry& entry, QString& problem);
