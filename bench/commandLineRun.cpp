/*
 * Times the command line against the floor in two rounds, listing all settings and setting one,
 * and prints the median of each. The first round leaves a floor panel open, whose carried over
 * data the second round's floor save needs. A failed step clears `done`, which ends the loops and
 * suppresses the report.
 */
#include "commandLineRun.h"

#include "benchPaths.h"
#include "floorPanel.h"
#include "floorSave.h"
#include "panelWindow.h"
#include "runTimes.h"
#include "workload.h"

#include "cli/cliProgram.h"

#include <QDomDocument>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {
void report(const char* what, const char* who, double value) { std::printf("%s %s %.9g\n", what, who, value); }

// Runs the command line in-process; its output is kept, as a script reading it would.
bool runCommand(const QStringList& arguments, QString& output)
{
    QString messages;
    output.clear();
    QTextStream out(&output);
    QTextStream err(&messages);
    const int code = runCli(QStringList{QStringLiteral("drvTunerCli")} + arguments, out, err);
    if (code == 0)
        return true;
    std::fprintf(stderr, "drvTunerCli %s ended with %d: %s\n", qPrintable(arguments.join(QLatin1Char(' '))), code,
                 qPrintable(messages));
    return false;
}

bool parseDescription(const benchPaths& paths)
{
    QFile file(paths.descriptionFile());
    QDomDocument document;
    return file.open(QIODevice::ReadOnly) && document.setContent(&file, false);
}
}  // namespace

bool measureCommandLine(const benchPaths& paths, const workload& settings, int runs)
{
    const auto checkBox = std::find_if(settings.settings().begin(), settings.settings().end(),
                                       [](const benchSetting& s) { return s.kind == benchSetting::editor::checkBox; });
    if (checkBox == settings.settings().end()) {
        std::fprintf(stderr, "the workload has no check box to set\n");
        return false;
    }
    runTimes listOurs, eagerFloor, setOurs, setFloor;
    QString output;
    bool done = runCommand({QStringLiteral("list")}, output);
    // The output is expected to hold one line more than there are settings: 101 line ends mean 100
    // settings.
    const int listed = int(output.count(QLatin1Char('\n'))) - 1;
    std::unique_ptr<floorPanel> floor = openFloor(paths);
    for (int i = 0; i < runs && done; ++i) {
        listOurs.time([&] { done = runCommand({QStringLiteral("list")}, output); });
        // The old window is closed outside the timed part, so only opening is measured. The last
        // one opened stays for the save round.
        closeWindow(floor);
        eagerFloor.time([&] { floor = openFloor(paths); });
    }
    // A list that leaves settings out would make its time meaningless, so the measurement stops
    // here.
    if (done && listed != int(settings.settings().size())) {
        std::fprintf(stderr, "drvTunerCli list showed %d of %d settings\n", listed, int(settings.settings().size()));
        return false;
    }

    // Each run changes the value, so that every save has a change to write.
    floorSave floorWriter(paths, workload::adapterKey);
    for (int i = 0; i < runs && done; ++i) {
        // Even runs write off and odd runs write on, so neighbouring runs never assign the same
        // value.
        const QString assignment = checkBox->mangledName + (i % 2 ? QStringLiteral("=on") : QStringLiteral("=off"));
        setOurs.time([&] { done = runCommand({QStringLiteral("set"), assignment}, output); });
        // `done` stands last so that the floor is timed even after a failed command, while that
        // failure is still kept. A description that cannot be parsed skips the save.
        setFloor.time([&] { done = parseDescription(paths) && floorWriter.save(settings.settings(), floor->carriedOver()) && done; });
    }
    if (!done)
        return false;
    report("cli-list", "ours", listOurs.median());
    report("cli-list", "floor", eagerFloor.median());
    report("cli-set", "ours", setOurs.median());
    report("cli-set", "floor", setFloor.median());
    return true;
}
