/*
 * Holds the bodies of the benchmark's child processes: one prints the peak memory with a window
 * open, the other keeps a floor on screen. A peak never falls during a process's life, so one
 * process measures one window.
 */
#include "peakChild.h"

#include "benchPaths.h"
#include "floorPanel.h"
#include "messageGuard.h"
#include "panelWindow.h"
#include "processMemory.h"

#include "app/drvTuner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QString>

#include <cstdio>

int runPeakChild(const QString& who, const QString& root)
{
    const benchPaths paths(root);
    enterRunFolders(paths);
    messageGuard guard;
    if (who == QLatin1String("ours")) {
        const auto panel = openPanel();
        std::printf("%lld\n", peakResidentBytes());
    } else if (who == QLatin1String("floor")) {
        const auto floor = openFloor(paths);
        std::printf("%lld\n", peakResidentBytes());
    } else if (who == QLatin1String("firstPage")) {
        const auto floor = openFloor(paths, false);
        std::printf("%lld\n", peakResidentBytes());
    } else if (who == QLatin1String("empty")) {
        // The baseline that resultTable::grown subtracts from the other peaks.
        QDialog window;
        window.setGeometry(200, 200, 600, 600);
        window.show();
        QCoreApplication::processEvents();
        std::printf("%lld\n", peakResidentBytes());
    } else {
        std::fprintf(stderr, "unknown window %s\n", qPrintable(who));
        return 2;
    }
    // The peak has already been printed by now, so only the exit code tells the caller that it
    // came from a window with messages.
    if (!guard.texts().isEmpty()) {
        std::fprintf(stderr, "the window showed messages: %s\n", qPrintable(guard.texts().join(QLatin1String(" / "))));
        return 1;
    }
    return 0;
}

int runShownFloor(const QString& who, const QString& root)
{
    if (who != QLatin1String("floor") && who != QLatin1String("firstPage")) {
        std::fprintf(stderr, "unknown floor %s\n", qPrintable(who));
        return 2;
    }
    const benchPaths paths(root);
    enterRunFolders(paths);
    // The floor is a local that lives until the event loop returns, which keeps its window open.
    const auto floor = openFloor(paths, who == QLatin1String("floor"));
    return QCoreApplication::exec();
}
