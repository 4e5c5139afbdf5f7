/*
 * Measures one size from start to end: the files are written first, then child processes report
 * their peak memory, then the panel and the floor are timed in turns, and the command line comes
 * last. The temporary folder and its paths are shared by all steps, and the first failure ends the
 * run. The panel opened by the last timed load stays in use through the saves, the generation, the
 * defaults and the page switches. That order matters, because the checks that a single page is
 * built hold only until other pages are shown. Figures go to stdout and reasons for failure to
 * stderr.
 */
#include "sizeRun.h"

#include "commandLineRun.h"
#include "floorPanel.h"
#include "floorSave.h"
#include "floorSource.h"
#include "messageGuard.h"
#include "panelWindow.h"
#include "runTimes.h"

#include "app/drvTuner.h"
#include "model/settingsCore.h"
#include "pages/pageTabWidget.h"
#include "pages/tab.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTabWidget>

#include <cstdio>

namespace {
// Neither word may hold a space, since the line is read back as three parts. Nine significant
// digits keep 123456789 exact, while 1234567890 is printed as 1.23456789e+09.
void report(const char* what, const char* who, double value) { std::printf("%s %s %.9g\n", what, who, value); }

// The settings the panel loaded, on every page, built or not.
int settingsShown(const drvTuner& panel) { return int(panel.settings()->allSettings().size()); }

// Pages whose widgets exist: the panel builds the first one at loading, the others when shown.
int pagesBuilt(const drvTuner& panel)
{
    int count = 0;
    for (const tab* page : panel.pages())
        count += page->isBuilt() ? 1 : 0;
    return count;
}
}  // namespace

// The folder is declared before the paths in the class, so it exists by the time its path is
// handed to them. Swapping the two members would read a folder not constructed yet.
sizeRun::sizeRun(int settingCount, int runs)
    : settingCount(settingCount), runs(runs), settings(settingCount), paths(folder.path())
{
}

// Preparation must come first, as the child processes and the windows load the files it writes.
// Figures already printed by an earlier step stay on stdout when a later one fails.
bool sizeRun::run()
{
    return prepare() && measurePeaks() && measureLoadSaveGenerate() && measureCommandLine(paths, settings, runs);
}

bool sizeRun::keepFiles()
{
    // Set before anything is written, so the folder also remains when preparing fails halfway.
    folder.setAutoRemove(false);
    if (!prepare())
        return false;
    // The printed root is the argument that --peak takes after the kind of window.
    std::printf("%s\n", qPrintable(paths.root));
    return true;
}

bool sizeRun::prepare()
{
    // The constructor cannot report that the temporary folder was not created, so it is checked
    // here before any path in it is used.
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return false;
    }
    if (!settings.writeFiles(paths))
        return false;
    enterRunFolders(paths);
    return true;
}

bool sizeRun::measurePeaks()
{
    // The peak of a process never goes down again, so measuring two windows in one process would
    // give the second at least the peak of the first.
    for (const char* who : {"empty", "floor", "firstPage", "ours"}) {
        QProcess child;
        // Errors of the child pass straight to our stderr, which leaves nothing but the number to
        // parse on its stdout.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--peak"), QString::fromLatin1(who), paths.root});
        // Stays false when the child does not start, exits with an error or prints something other
        // than a whole number, so one check covers all of these. A measured 0 would still count as
        // a number.
        bool number = false;
        const qint64 bytes = child.waitForFinished(-1) && child.exitCode() == 0
            ? child.readAllStandardOutput().trimmed().toLongLong(&number)
            : 0;
        if (!number) {
            std::fprintf(stderr, "the peak memory of %s could not be measured\n", who);
            return false;
        }
        report("peak", who, double(bytes));
    }
    return true;
}

bool sizeRun::measureLoadSaveGenerate()
{
    // Created before the first panel opens, so that messages from loading are seen by the check
    // below as well as those from saving and generating.
    messageGuard guard;
    runTimes loadOurs, loadFloor, loadFirstPage, saveOurs, saveFloor, generateOurs, generateFloor;

    // The last window of each side stays open for the saves and the generation.
    std::unique_ptr<drvTuner> panel = openPanel();
    std::unique_ptr<floorPanel> floor = openFloor(paths);
    // The windows opened above are the warm-up and are not timed. Closing the previous window
    // stays outside the timed call, so a load figure holds the opening alone.
    for (int i = 0; i < runs; ++i) {
        closeWindow(panel);
        loadOurs.time([&] { panel = openPanel(); });
        closeWindow(floor);
        loadFloor.time([&] { floor = openFloor(paths); });
        std::unique_ptr<floorPanel> firstPage;
        loadFirstPage.time([&] { firstPage = openFloor(paths, false); });
        closeWindow(firstPage);
    }
    // The load times compare only if both sides loaded every described setting.
    if (settingsShown(*panel) != settingCount || floor->settingCount() != settingCount) {
        std::fprintf(stderr, "%d settings described, the panel shows %d and the floor %d\n", settingCount,
                     settingsShown(*panel), floor->settingCount());
        return false;
    }

    // Every setting modified, as a user who changed them all, most of them on pages never shown.
    settingValues& values = panel->settings()->values();
    // The panel's number for a setting is used as the index into the workload's list, which works
    // only while the panel numbers settings in the order of the description.
    for (const int setting : panel->settings()->allSettings())
        values.setValueText(setting, settings.settings().at(std::size_t(setting)).editedText, valueLayer::edited);
    floorSave floorWriter(paths, workload::adapterKey);
    // An untimed first save serves as the warm-up, but its result counts like the others.
    bool saved = panel->writeConfigFile() == fileOk && floorWriter.save(settings.settings(), floor->carriedOver());
    for (int i = 0; i < shortRuns(runs); ++i) {
        // The save stands before `saved` in the condition. The other way round, one failure would
        // skip all later saves and the timer would measure empty runs.
        saveOurs.time([&] { saved = panel->writeConfigFile() == fileOk && saved; });
        saveFloor.time([&] { saved = floorWriter.save(settings.settings(), floor->carriedOver()) && saved; });
    }

    // Same pattern as the saves: one untimed generation, then the timed ones, each run whatever
    // the result of the one before.
    bool generated = panel->createSourceFiles() && writeFloorSources(paths.floorFolder, floor->pages());
    for (int i = 0; i < shortRuns(runs); ++i) {
        generateOurs.time([&] { generated = panel->createSourceFiles() && generated; });
        generateFloor.time([&] { generated = writeFloorSources(paths.floorFolder, floor->pages()) && generated; });
    }

    // Loading built the first page, so a count of 3 here means that two more were built by work
    // that should need no widgets.
    if (pagesBuilt(*panel) != 1) {
        std::fprintf(stderr, "the save or the generation built %d pages\n", pagesBuilt(*panel) - 1);
        return false;
    }
    if (!guard.texts().isEmpty()) {
        std::fprintf(stderr, "the panel showed messages: %s\n", qPrintable(guard.texts().join(QLatin1String(" / "))));
        return false;
    }
    if (!saved || !generated) {
        std::fprintf(stderr, "a save or a generation failed\n");
        return false;
    }
    // The floor must have done the same work: the same bytes in every output file.
    if (!sameFile(paths.configFile(), paths.floorConfigFile(), "configuration file")
        || !sameFile(paths.workFolder + QStringLiteral("/KelpSrc/glConfig.h"),
                     paths.floorFolder + QStringLiteral("/KelpSrc/glConfig.h"), "generated header")
        || !sameFile(paths.workFolder + QStringLiteral("/KelpSrc/glConfig.cpp"),
                     paths.floorFolder + QStringLiteral("/KelpSrc/glConfig.cpp"), "generated source"))
        return false;

    // Runs after the page check and the file comparison because it resets the values and then
    // builds further pages on the same panel.
    if (!measureDefaultsAndShow(*panel))
        return false;

    report("load", "ours", loadOurs.median());
    report("load", "floor", loadFloor.median());
    report("load", "firstPage", loadFirstPage.median());
    report("save", "ours", saveOurs.median());
    report("save", "floor", saveFloor.median());
    report("generate", "ours", generateOurs.median());
    report("generate", "floor", generateFloor.median());
    return true;
}

bool sizeRun::measureDefaultsAndShow(drvTuner& panel)
{
    runTimes defaultsOurs;
    settingValues& values = panel.settings()->values();
    for (int i = 0; i < runs; ++i) {
        // Every value edited again, so that each run restores all of them.
        for (const int setting : panel.settings()->allSettings())
            values.setValueText(setting, settings.settings().at(std::size_t(setting)).editedText, valueLayer::edited);
        defaultsOurs.time([&] { panel.setDefault(); });
    }
    // Checked before the page switches below, which build pages on purpose.
    if (pagesBuilt(panel) != 1) {
        std::fprintf(stderr, "Set Default All built %d pages\n", pagesBuilt(panel) - 1);
        return false;
    }
    report("defaultAll", "ours", defaultsOurs.median());

    // A page not built yet, shown: one page per run, none shown before.
    if (settings.pageCount() <= runs)
        return true;
    // Page 0 is built already, so the runs use pages 1 to `runs`. Five runs need at least six
    // pages; with fewer, the show figures are left out and the measurement still succeeds.
    runTimes showOurs, showFloor;
    std::unique_ptr<floorPanel> floor = openFloor(paths, false);
    for (int page = 1; page <= runs; ++page) {
        // The event loop is run inside the timed call, so that layout and painting posted by the
        // switch are part of the figure.
        showOurs.time([&] {
            panel.pageWidget()->setCurrentIndex(page);
            QCoreApplication::processEvents();
        });
        showFloor.time([&] {
            floor->showPage(page);
            QCoreApplication::processEvents();
        });
        // A switch that did nothing would look very fast, so each page is confirmed before the
        // medians are reported.
        if (!panel.pages().at(page)->isBuilt() || floor->pageWidget()->currentIndex() != page) {
            std::fprintf(stderr, "page %d was not shown\n", page);
            return false;
        }
    }
    closeWindow(floor);
    report("show", "ours", showOurs.median());
    report("show", "floor", showFloor.median());
    return true;
}

// Compares the whole contents byte by byte. A file that cannot be opened counts as a difference.
bool sizeRun::sameFile(const QString& ours, const QString& floor, const char* what)
{
    QFile oursFile(ours);
    QFile floorFile(floor);
    if (oursFile.open(QIODevice::ReadOnly) && floorFile.open(QIODevice::ReadOnly)
        && oursFile.readAll() == floorFile.readAll())
        return true;
    // Kept for a look at the difference.
    folder.setAutoRemove(false);
    std::fprintf(stderr, "the floor's %s differs from the panel's: %s, %s\n", what, qPrintable(ours),
                 qPrintable(floor));
    return false;
}
