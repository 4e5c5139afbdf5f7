#pragma once

#include "export/historyEntry.h"

#include <QList>
#include <QString>

class settingsCore;
struct targetContext;

// How many saves the history keeps; the oldest beyond go when a new one is added.
constexpr int historyBound = 200;

// The history folder of the configuration file the context saves, beside it on the target computer
// ("glConfig.history" next to "glConfig.xml"), as this platform's file functions reach it; empty when
// it cannot be reached.
QString historyFolder(const settingsCore& core, const targetContext& context);

// One file of the history: its entry, or why it could not be read.
struct historyItem {
    QString fileName;
    bool damaged = false;
    QString problem;
    historyEntry entry;
};

// Every entry of the folder, newest first; a damaged one stays in its place, marked. Empty for a
// missing folder.
QList<historyItem> readHistory(const targetContext& context, const QString& folder);

// Adds the entry of `header`, with the changes `changeAt` gives (see writeHistoryEntry), as a new
// file, written whole or not at all, then removes the oldest beyond historyBound. False, with the
// reason in `problem`, when the entry was not written.
bool addHistoryEntry(const targetContext& context, const QString& folder, const historyHeader& header,
                     qsizetype changeCount, const historyChangeAt& changeAt, QString& problem);
