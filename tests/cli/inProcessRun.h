#pragma once

#include <QString>
#include <QStringList>

// What a command run in this process returned and printed.
struct cliRun {
    int code = -1;
    QString out;
    QString err;
};

// Runs drvTunerCli's command line in this process with `arguments` (the program name left out).
cliRun runInProcess(QStringList arguments);
