#pragma once

#include <QString>

// Where the measured programs and the limit's programs are, from the build.
struct programs {
    QString panel = QStringLiteral(PANEL_PROGRAM);
    QString cli = QStringLiteral(CLI_PROGRAM);
    QString floors = QStringLiteral(FLOOR_PROGRAM);  // drvTunerBench: --show floor|firstPage FOLDER
    QString paintTimer = QStringLiteral(PAINT_TIMER_PROGRAM);
    QString processTimer = QStringLiteral(PROCESS_TIMER_PROGRAM);
    QString leanWindow = QStringLiteral(LEAN_WINDOW_PROGRAM);
    QString leanCli = QStringLiteral(LEAN_CLI_PROGRAM);
};
