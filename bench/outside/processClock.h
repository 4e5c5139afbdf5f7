#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One program started as a process of its own and timed from outside, from fork to its end.
struct processRun {
    QStringList command;  // the program and its arguments
    QString folder;       // its current folder; empty: this one's
    QStringList environment;  // NAME=VALUE added to this process's environment
};

struct processResult {
    bool done = false;   // ended with status 0
    double seconds = 0;
    long long peakBytes = 0;
    QByteArray output;   // its standard output
    QByteArray errors;   // its standard error
};

processResult runTimed(const processRun& run);
