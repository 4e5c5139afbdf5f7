#pragma once

#include "benchPaths.h"
#include "workload.h"

#include <QString>
#include <QTemporaryDir>

class drvTuner;

// Every measurement of one size, in one process: load, save and generate of the panel and of the
// floor, each the median of `runs` runs after a warm-up (three times as many for the short saves
// and generations, on which one disturbance weighs more), taken in turns so that drift hits both
// alike; peak memory after load from one fresh child process each.
class sizeRun {
public:
    // The runs of the saves and generations for `runs` runs of the loads.
    static int shortRuns(int runs) { return 3 * runs; }

    sizeRun(int settingCount, int runs);

    // Prints one "what who value" line per figure; false, with the reason on stderr, on a failure.
    bool run();
    // Only writes the files and keeps them, for profiling one window (--peak); false on a failure.
    bool keepFiles();

private:
    bool prepare();
    bool measurePeaks();
    bool measureLoadSaveGenerate();
    // Set Default All on the panel, which must build no page, and a page not built yet shown, on
    // the panel and on the first-page floor.
    bool measureDefaultsAndShow(drvTuner& panel);
    // False, keeping the files for a look, when the two differ.
    bool sameFile(const QString& ours, const QString& floor, const char* what);

    int settingCount;
    int runs;
    workload settings;
    QTemporaryDir folder;
    benchPaths paths;
};
