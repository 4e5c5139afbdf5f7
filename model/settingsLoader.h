#pragma once

#include "model/descriptionParser.h"

#include <QList>

#include <memory>

class QString;
class descriptionAhead;
class settingsCore;
struct targetContext;

// Loads the target's description and gives every setting its starting value in three layers: the
// description's default, the previous configuration file, the registry under the context's adapter
// key. Damaged files and the description's own complaints are told through showMessage, in the
// order the panel has always shown them. A missing description gives a core without pages. The
// description comes from `ahead` when it read the file loading finds, unchanged since; `use` tells
// whether the pages' arrangement is read (descriptionParser.h).
std::unique_ptr<settingsCore> loadSettings(const targetContext& context, descriptionAhead* ahead = nullptr,
                                           descriptionUse use = descriptionUse::panel);

// The description file loading reads: the first found in the current folder, the program's folder,
// and share/drvTuner beside the program's folder; found nowhere, the program folder's.
QString findDescription(const targetContext& context);

// Reads the configuration file and the registry again, as loading does, for the description the core
// holds (another program may have saved since): every setting shows what is stored now. A setting
// whose stored texts are still those it was read with keeps its state, and so the user's change.
struct storedValuesReload {
    QList<int> readAnew;       // the settings whose stored texts differ now: they show the stored value
    QList<int> editsReplaced;  // those of them that had been changed in a view
};
storedValuesReload reloadStoredValues(settingsCore& core, const targetContext& context);
