/*
 * Runs the programs under test and their lean counterparts as child processes and adds their time,
 * CPU time and peak memory to the table. The measure methods build command lines and pass them to
 * timePaint for windows or timeProcess for the rest; timePaint itself goes through timeProcess.
 * Rows are added in pairs, "ours" and "limit", under the same row and input, as the goals later
 * divide one by the other. A false result from any step means that a process or file failed, and
 * ends the measurement.
 */
#include "outsideRun.h"

#include "inputForms.h"

#include <QFile>

#include <cstdio>

namespace {
// A paint is complete when no damage followed it for this long; less than a text cursor's blink.
const QString quietMilliseconds = QStringLiteral("400");
// Kept as text, like the quiet time, because both are passed on the paint timer's command line.
const QString paintTimeoutSeconds = QStringLiteral("300");

outsideTable::figure sampleOf(const processResult& result)
{
    return {result.seconds, result.cpuSeconds, double(result.peakBytes)};
}

QString storeSetting(const QString& storeRoot) { return QStringLiteral("DRVTUNER_ROOT=") + storeRoot; }

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure too, so a cut-off description is not measured.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The limit's arguments for a command on its own side's files.
QStringList leanCommand(const QString& program, const benchPaths& lean, const QString& command, const QString& argument)
{
    // The order is the one drvTunerLeanCli reads its arguments in; an optional argument comes
    // last.
    QStringList words{program, command, lean.descriptionFile(), lean.registryFile, workload::adapterKey, lean.configFile()};
    if (!argument.isEmpty())
        words.append(argument);
    return words;
}
}  // namespace

// The result is filled in either way; on failure the command and its error output go to standard
// error.
bool outsideRun::timeProcess(const processRun& run, processResult& result)
{
    result = runTimed(run, paths.processTimer);
    if (!result.done)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(run.command.join(QLatin1Char(' '))), result.errors.constData());
    return result.done;
}

bool outsideRun::timePaint(const QStringList& command, const QString& folder, const QString& storeRoot, processResult& result)
{
    // The paint timer is the process started here, and the window's own command follows its two
    // times as further arguments.
    const processRun run{QStringList{paths.paintTimer, quietMilliseconds, paintTimeoutSeconds} + command, folder,
                         {QStringLiteral("DISPLAY=") + display, QStringLiteral("QT_QPA_PLATFORM=xcb"), storeSetting(storeRoot)}};
    if (!timeProcess(run, result))
        return false;
    // The timer prints seconds, peak bytes and CPU seconds, in this order, and they replace the
    // figures runTimed gave: "0.412 73400320 0.380" is 0.412 s with a peak of 70 MiB. Missing
    // words read as 0, so empty output ends in a false result.
    const QList<QByteArray> words = result.output.trimmed().split(' ');
    result.seconds = words.value(0).toDouble();
    result.peakBytes = words.value(1).toLongLong();
    result.cpuSeconds = words.value(2).toDouble();
    return result.seconds > 0;
}

bool outsideRun::measurePanel(const benchCase& input, const QString& rowInput)
{
    const benchPaths& ours = input.ours();
    processResult shown, window, parse, registry;
    // All four processes must succeed before the first row is added, so a failure leaves no half
    // pair in the table. The empty window gets the same folder and environment as the panel.
    if (!timePaint({paths.panel}, ours.workFolder, ours.storeRoot, shown) ||
        !timePaint({paths.leanWindow}, ours.workFolder, ours.storeRoot, window) ||
        !timeProcess({{paths.leanCli, QStringLiteral("parse"), ours.descriptionFile()}}, parse) ||
        !timeProcess({{paths.leanCli, QStringLiteral("registry"), ours.registryFile, workload::adapterKey}}, registry))
        return false;
    table.add(panelRow, rowInput, QStringLiteral("ours"), sampleOf(shown));
    // The limit's three parts run as processes of their own: their times and peaks add up.
    const outsideTable::figure parts[] = {sampleOf(window), sampleOf(parse), sampleOf(registry)};
    outsideTable::figure limit;
    for (const outsideTable::figure& part : parts)
        limit = {limit.seconds + part.seconds, limit.cpuSeconds + part.cpuSeconds, limit.peakBytes + part.peakBytes};
    table.add(panelRow, rowInput, QStringLiteral("limit"), limit);
    // Most work ends here: the two floors are timed only for inputs that ask for them, and their
    // absence is no failure.
    if (!input.shape().floors)
        return true;
    processResult eager, firstPage;
    if (!timePaint({paths.floors, QStringLiteral("--show"), QStringLiteral("floor"), ours.root}, ours.workFolder,
                   ours.storeRoot, eager) ||
        !timePaint({paths.floors, QStringLiteral("--show"), QStringLiteral("firstPage"), ours.root}, ours.workFolder,
                   ours.storeRoot, firstPage))
        return false;
    table.add(panelRow, rowInput, QStringLiteral("eager floor"), sampleOf(eager));
    table.add(panelRow, rowInput, QStringLiteral("first-page floor"), sampleOf(firstPage));
    return true;
}

bool outsideRun::measureCommand(const benchCase& input, const QString& command, const QStringList& ours,
                                const QStringList& lean)
{
    processResult oursRun, leanRun;
    // As diff(1), drvTunerCli diff exits with 1 when it lists changes, as it always does here.
    const int oursDone = command == QLatin1String("diff") ? 1 : 0;
    // Each side works on its own folder and files, so what one command writes does not change what
    // the other side reads. Both run before either is recorded.
    if (!timeProcess({QStringList{paths.cli, command} + ours, input.ours().workFolder, {storeSetting(input.ours().storeRoot)}, oursDone},
                     oursRun) ||
        !timeProcess({lean, input.lean().workFolder, {}}, leanRun))
        return false;
    const QString row = QStringLiteral("drvTunerCli ") + command;
    table.add(row, input.shape().label, QStringLiteral("ours"), sampleOf(oursRun));
    table.add(row, input.shape().label, QStringLiteral("limit"), sampleOf(leanRun));
    return true;
}

// Runs the commands in a fixed order in which later ones use what earlier ones left behind, and
// stops at the first failure. diff needs the export and the applied profile; defaults comes after
// it, as it would wipe out the changes diff is to list.
bool outsideRun::measureCommands(const benchCase& input, int round)
{
    const QString name = input.settings().settings().front().mangledName;  // a check box
    // Alternates the value with the round: the warm-up's round 0 sets on, round 1 off, round 2 on.
    // The lean side is given 1 or 0 instead of the words, since its check boxes take only numbers.
    const bool on = round % 2 == 0;
    const auto lean = [&](const QString& command, const QString& argument = QString()) {
        return leanCommand(paths.leanCli, input.lean(), command, argument);
    };
    // One export file for each side, so that each diff reads the profile its own program wrote.
    const QString oursExport = input.exportFile(QStringLiteral("ours"));
    const QString leanExport = input.exportFile(QStringLiteral("lean"));
    // export before apply, so that the later diff against the export shows every change apply made.
    return measureCommand(input, QStringLiteral("list"), {}, lean(QStringLiteral("list"))) &&
           measureCommand(input, QStringLiteral("get"), {name}, lean(QStringLiteral("get"), name)) &&
           measureCommand(input, QStringLiteral("set"), {name + (on ? QStringLiteral("=on") : QStringLiteral("=off"))},
                          lean(QStringLiteral("set"), name + (on ? QStringLiteral("=1") : QStringLiteral("=0")))) &&
           measureCommand(input, QStringLiteral("export"), {oursExport}, lean(QStringLiteral("export"), leanExport)) &&
           measureCommand(input, QStringLiteral("apply"), {input.editedProfile()},
                          lean(QStringLiteral("apply"), input.editedProfile())) &&
           measureCommand(input, QStringLiteral("diff"), {oursExport}, lean(QStringLiteral("diff"), leanExport)) &&
           measureCommand(input, QStringLiteral("defaults"), {}, lean(QStringLiteral("defaults"))) &&
           measureCommand(input, QStringLiteral("check"), {input.ours().descriptionFile()},
                          lean(QStringLiteral("check")));
}

// Overwrites the description in place with one form after another and times list and panel on
// each. The plain bytes are kept in memory, being the source of every form and needed to restore
// the file.
bool outsideRun::measureForms(const benchCase& input)
{
    const benchPaths& ours = input.ours();
    QFile description(ours.descriptionFile());
    if (!description.open(QIODevice::ReadOnly))
        return false;
    const QByteArray plain = description.readAll();
    description.close();
    const processRun list{{paths.cli, QStringLiteral("list")}, ours.workFolder, {storeSetting(ours.storeRoot)}};
    // The plain text is timed once before the loop and serves as the limit for all forms. It also
    // passes through the loop as the first form, so its own row compares two runs of the same
    // input.
    processResult plainList, plainShown;
    bool done = timeProcess(list, plainList) && timePaint({paths.panel}, ours.workFolder, ours.storeRoot, plainShown);
    for (const inputForm& form : inputForms()) {
        processResult listed, shown;
        // Each step runs only if those before it succeeded, so no program is timed on a form that
        // was not fully written.
        done = done && writeBytes(ours.descriptionFile(), form.written(plain)) && timeProcess(list, listed) &&
               timePaint({paths.panel}, ours.workFolder, ours.storeRoot, shown);
        if (!done)
            break;
        // All forms describe the same settings, so list must print as many lines for each. A form
        // that was read only in part would otherwise enter the table with a time that is too good.
        if (listed.output.count('\n') != plainList.output.count('\n')) {
            std::fprintf(stderr, "drvTunerCli list of the form \"%s\" gave %lld lines, the plain form %lld\n",
                         qPrintable(form.name), listed.output.count('\n'), plainList.output.count('\n'));
            done = false;
            break;
        }
        // The plain form, measured in the same round, is the limit of every form.
        table.add(QStringLiteral("list, form of input"), form.name, QStringLiteral("ours"), sampleOf(listed));
        table.add(QStringLiteral("list, form of input"), form.name, QStringLiteral("limit"), sampleOf(plainList));
        table.add(QStringLiteral("panel, form of input"), form.name, QStringLiteral("ours"), sampleOf(shown));
        table.add(QStringLiteral("panel, form of input"), form.name, QStringLiteral("limit"), sampleOf(plainShown));
    }
    // Writing comes first in the condition, so the plain description is put back even when a form
    // failed; later measurements read the same file.
    return writeBytes(ours.descriptionFile(), plain) && done;
}
