#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What one computer's run came to.
struct computerResult {
    QString computer;
    bool ok = false;
    QString message;  // what was done, or why it failed
    int exitCode = 0;  // the computer's own run's exit code, where it had one
    QString output;    // everything that run wrote to standard output
};

// Runs `work` once per computer on at most `maxWorkers` threads at a time. `report` gets each
// result on the calling thread, in the order of `computers`, as soon as it and all before it are
// done. A computer that fails, or whose `work` throws, does not stop the others. Returns the
// results in the order of `computers`.
QList<computerResult> runOnComputers(const QStringList& computers, int maxWorkers,
                                     const std::function<computerResult(const QString& computer)>& work,
                                     const std::function<void(const computerResult&)>& report = {});

// One line per computer: "NAME: done: MESSAGE" or "NAME: failed: MESSAGE".
QString resultLine(const computerResult& result);

// "N computers: D done, F failed", or `wording` with the same three numbers (%1 the computers
// counted in words, %2 those whose run succeeded, %3 those that failed).
inline constexpr const char* doneSummary = QT_TRANSLATE_NOOP("drvTunerCli", "%1: %2 done, %3 failed");
QString resultSummary(const QList<computerResult>& results, const char* wording = doneSummary);
