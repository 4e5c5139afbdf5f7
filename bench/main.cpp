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

// One process per size, so that no size runs on the heap another one left behind.
int runEverySize(const QList<int>& sizes, int runs)
{
    resultTable table(runs);
    for (int settings : sizes) {
        std::fprintf(stderr, "measuring %d settings...\n", settings);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--settings"), QString::number(settings), QStringLiteral("--runs"),
                     QString::number(runs)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::fprintf(stderr, "the run of %d settings failed\n", settings);
            return 1;
        }
        table.add(settings, child.readAllStandardOutput());
    }
    table.print();
    return 0;
}
}  // namespace

// drvTunerBench [--runs K] [--sizes 100,1000,10000] prints the table; --settings N
// measures one size and --peak WHO FOLDER one window's peak memory, each in a process of its own;
// --settings N --files only writes the files of that size into a folder it prints, to profile
// one window with --peak.
int main(int argc, char** argv)
{
    qInstallMessageHandler(dropRemarks);
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = optionValue(arguments, QStringLiteral("--runs"), QStringLiteral("5")).toInt();
    if (runs < 1) {
        std::fprintf(stderr, "--runs needs a positive number\n");
        return 2;
    }
    if (arguments.value(1) == QLatin1String("--peak"))
        return runPeakChild(arguments.value(2), arguments.value(3));
    if (arguments.value(1) == QLatin1String("--settings")) {
        const int settings = arguments.value(2).toInt();
        if (settings < 1) {
            std::fprintf(stderr, "--settings needs a positive number\n");
            return 2;
        }
        sizeRun run(settings, runs);
        return (arguments.contains(QStringLiteral("--files")) ? run.keepFiles() : run.run()) ? 0 : 1;
    }
    QList<int> sizes;
    for (const QString& size : optionValue(arguments, QStringLiteral("--sizes"), QStringLiteral("100,1000,10000"))
                                   .split(QLatin1Char(','))) {
        if (size.toInt() < 1) {
            std::fprintf(stderr, "--sizes needs positive numbers separated by commas\n");
            return 2;
        }
        sizes.append(size.toInt());
    }
    return runEverySize(sizes, runs);
}
