#pragma once

#include "benchCase.h"
#include "outsideTable.h"
#include "processClock.h"
#include "programs.h"

#include <QString>
#include <QStringList>

// Measures the cases' processes from outside, each once per call, into the table.
class outsideRun {
public:
    outsideRun(const QString& display, outsideTable& table) : display(display), table(table) {}

    // False, with the reason on stderr, when a program failed.
    bool measurePanel(const benchCase& input, const QString& rowInput);
    bool measureCommands(const benchCase& input, int round);
    bool measureForms(const benchCase& input);

private:
    // The paint timer's "SECONDS PEAK" for `command` shown on the benchmark's X server.
    bool timePaint(const QStringList& command, const QString& folder, const QString& storeRoot, processResult& result);
    bool timeProcess(const processRun& run, processResult& result);
    bool measureCommand(const benchCase& input, const QString& command, const QStringList& ours, const QStringList& lean);

    QString display;
    outsideTable& table;
    programs paths;
};
