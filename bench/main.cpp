#include "pageCountRun.h"
#include "peakChild.h"
#include "resultTable.h"
#include "sizeRun.h"

#include <QApplication>
#include <QProcess>
#include <QStringList>

#include <cstdio>

namespace {
// The offscreen platform remarks on every window it shows; the benchmark checks its results itself.
void dropRemarks(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The value after `option`, or `fallback` when the option is absent.
QString optionValue(const QStringList& arguments, const QString& option, const QString& fallback)
{
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 ? arguments.value(at + 1) : fallback;
}

// Runs this program again with `arguments`; its standard output, or false when it fails.
bool runChild(const QStringList& arguments, QByteArray& output)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    output = child.readAllStandardOutput();
    return true;
}

// One process per size and per page count, so that none runs on the heap another one left behind.
// Each round measures every size once, in turn; the table takes each figure's median over the
// rounds, so that a busy spell of the machine moves one round of one size, not the growth between
// the sizes.
int runEverySize(const QList<int>& sizes, const QList<int>& pageCounts, int runs, int rounds)
{
    resultTable table(runs, rounds);
    const QString runsText = QString::number(runs);
    // Runs the child measuring `count` of `what` ("settings" or "pages"); its output, or empty on failure.
    const auto measure = [&](const char* what, int count, const char* described) {
        std::fprintf(stderr, "measuring %d %s...\n", count, described);
        QByteArray output;
        if (!runChild({QStringLiteral("--") + QLatin1String(what), QString::number(count), QStringLiteral("--runs"),
                       runsText},
                      output)) {
            std::fprintf(stderr, "the run of %d %s failed\n", count, what);
            output.clear();
        }
        return output;
    };
    for (int round = 1; round <= rounds; ++round) {
        std::fprintf(stderr, "round %d of %d\n", round, rounds);
        for (int settings : sizes) {
            const QByteArray output = measure("settings", settings, "settings");
            if (output.isEmpty())
                return 1;
            table.add(settings, output);
        }
        for (int pages : pageCounts) {
            const QByteArray output = measure("pages", pages, "pages of one setting");
            if (output.isEmpty())
                return 1;
            table.addPages(pages, output);
        }
    }
    table.print();
    return 0;
}

// The positive numbers of a comma-separated option; empty when one is not.
QList<int> positiveNumbers(const QString& text)
{
    QList<int> numbers;
    for (const QString& item : text.split(QLatin1Char(','))) {
        if (item.toInt() < 1)
            return {};
        numbers.append(item.toInt());
    }
    return numbers;
}
}  // namespace

// drvTunerBench [--runs K] [--rounds R] [--sizes 100,1000,10000] [--page-counts 2000,20000] prints
// the table;
// --settings N measures one size, --pages N the load of N pages of one setting each, and --peak
// WHO FOLDER one window's peak memory, each in a process of its own; --show floor|firstPage FOLDER
// keeps that floor's window on screen;
// --settings N --files only writes the files of that size into a folder it prints, to profile
// one window with --peak.
int main(int argc, char** argv)
{
    qInstallMessageHandler(dropRemarks);
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = optionValue(arguments, QStringLiteral("--runs"), QStringLiteral("5")).toInt();
    const int rounds = optionValue(arguments, QStringLiteral("--rounds"), QStringLiteral("3")).toInt();
    if (runs < 1 || rounds < 1) {
        std::fprintf(stderr, "--runs and --rounds need positive numbers\n");
        return 2;
    }
    if (arguments.value(1) == QLatin1String("--peak"))
        return runPeakChild(arguments.value(2), arguments.value(3));
    if (arguments.value(1) == QLatin1String("--show"))
        return runShownFloor(arguments.value(2), arguments.value(3));
    if (arguments.value(1) == QLatin1String("--settings")) {
        const int settings = arguments.value(2).toInt();
        if (settings < 1) {
            std::fprintf(stderr, "--settings needs a positive number\n");
            return 2;
        }
        sizeRun run(settings, runs);
        return (arguments.contains(QStringLiteral("--files")) ? run.keepFiles() : run.run()) ? 0 : 1;
    }
    if (arguments.value(1) == QLatin1String("--pages")) {
        const int pages = arguments.value(2).toInt();
        if (pages < 1) {
            std::fprintf(stderr, "--pages needs a positive number\n");
            return 2;
        }
        return measurePageCount(pages, runs) ? 0 : 1;
    }
    const QList<int> sizes = positiveNumbers(optionValue(arguments, QStringLiteral("--sizes"), QStringLiteral("100,1000,10000")));
    const QList<int> pageCounts =
        positiveNumbers(optionValue(arguments, QStringLiteral("--page-counts"), QStringLiteral("2000,20000")));
    if (sizes.isEmpty() || pageCounts.isEmpty()) {
        std::fprintf(stderr, "--sizes and --page-counts need positive numbers separated by commas\n");
        return 2;
    }
    return runEverySize(sizes, pageCounts, runs, rounds);
}
