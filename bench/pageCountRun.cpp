/*
 * Writes a description with one setting per page, loads it repeatedly and checks the last panel
 * before printing a time. The message guard is set up before the first panel, so that it covers
 * every load.
 */
#include "pageCountRun.h"

#include "benchPaths.h"
#include "messageGuard.h"
#include "panelWindow.h"
#include "runTimes.h"
#include "workload.h"

#include "app/drvTuner.h"
#include "pages/pageTabWidget.h"
#include "pages/tab.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

bool measurePageCount(int pageCount, int runs)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return false;
    }
    const benchPaths paths(folder.path());
    if (!workload(pageCount, 1).writeFiles(paths))
        return false;
    enterRunFolders(paths);

    messageGuard guard;
    runTimes loads;
    // The warm-up load, left out of the times.
    std::unique_ptr<drvTuner> panel = openPanel();
    for (int i = 0; i < runs; ++i) {
        // Closing stays outside the timed call, so tearing down the previous panel is not counted.
        closeWindow(panel);
        loads.time([&] { panel = openPanel(); });
    }
    const auto built = std::count_if(panel->pages().begin(), panel->pages().end(),
                                     [](const tab* page) { return page->isBuilt(); });
    if (panel->pageWidget()->count() != pageCount || panel->pages().size() != pageCount || built != 1) {
        std::fprintf(stderr, "%d pages described, the panel shows %d tabs and built %d pages\n", pageCount,
                     panel->pageWidget()->count(), int(built));
        return false;
    }
    if (!guard.texts().isEmpty()) {
        std::fprintf(stderr, "the panel showed messages: %s\n", qPrintable(guard.texts().join(QLatin1String(" / "))));
        return false;
    }
    // Printed only after the checks, in the three fields that resultTable::addPages reads.
    std::printf("pages ours %.9g\n", loads.median());
    return true;
}
