#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One program started as a process of its own and timed from outside, from fork to its end.
struct processRun {
    QStringList command;  // the program and its arguments
    QString folder;       // its current folder; empty: this one's
    QStringList environment;  // NAME=VALUE added to this process's environment
    int doneStatus = 0;       // the exit status of a run that did its work (diff's 1: it found changes)
};

struct processResult {
    bool done = false;   // ended with the run's doneStatus
    double seconds = 0;
    double cpuSeconds = 0;  // user and system time: what a busy machine moves least
    long long peakBytes = 0;
    QByteArray output;   // its standard output
    QByteArray errors;   // its standard error
};

// Runs `run` through the launcher `timer` (drvTunerProcessTimer), which times it and reads its peak.
processResult runTimed(const processRun& run, const QString& timer);
