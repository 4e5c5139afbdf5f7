#pragma once

#include "model/settingsCore.h"
#include "model/targetContext.h"

#include <QStringList>

#include <memory>

class QTextStream;
struct cliOptions;

// One computer's settings as the panel would load them: the target, the adapter and the core.
struct cliSession {
    targetContext context;
    bool oesTarget = false;
    QString computer;  // empty for the local computer
    std::unique_ptr<settingsCore> core;

    settingValues& values() { return core->values(); }
    const descriptionData& description() const { return core->description(); }
};

// The target the panel would serve: --oes, else the word in .drvTunerProp in the program's folder.
bool cliOesTarget(const cliOptions& options);

// Loads the settings of the one computer of `options` (the local one without --computer) for its
// adapter and target, as the panel loads them; loading's notices go to `err`. Returns an exit
// code: done, badInput for a bad --adapter, writeFailed when the computer's adapters are out of reach.
int openSession(const cliOptions& options, QTextStream& err, cliSession& session);

// Loads only the target's description, for what needs no computer (the generator).
int openDescription(const cliOptions& options, QTextStream& err, cliSession& session);
