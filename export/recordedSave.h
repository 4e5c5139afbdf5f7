#pragma once

#include "export/saveResult.h"

#include <QString>

class settingsCore;
struct targetContext;

// A save and what became of its entry in the history.
struct recordedSave {
    saveResult result;
    QString historyProblem;  // why the save's entry could not be kept; empty when it was (or had nothing to keep)

    // The notice about the history, for the user: empty when it was kept.
    QString historyMessage() const;
};

// The save both programs make: writeConfiguration, then an entry in the history beside the
// configuration file with what the save replaced and wrote for each setting it changed. The entry
// is written after the save and never undoes or stops it. `program` names the program saving.
recordedSave saveWithHistory(settingsCore& core, const targetContext& context, const QString& program);
