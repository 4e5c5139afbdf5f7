// drvTunerOutside [--quick] [--rounds R] prints the table of whole processes measured from outside:
// the panel from exec to its first complete paint on an X server of its own, and every
// drvTunerCli command, each against the same work done leanly in the same run; then the goals.
// Each figure is the median over the rounds; each round measures every case once, in turn.
#include "benchCase.h"
#include "goals.h"
#include "outsideRun.h"
#include "outsideTable.h"
#include "xServer.h"

#include <QCoreApplication>
#include <QStringList>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
using shape = workload::shape;

std::vector<caseShape> casesOf(bool quick)
{
    if (quick)
        return {{QStringLiteral("1,000 settings"), 1000, workload::defaultSettingsPerPage, shape::mixed, true, false, false},
                {QStringLiteral("10,000 settings"), 10000, workload::defaultSettingsPerPage, shape::mixed, true, true, true},
                {QStringLiteral("2,000 pages of one setting"), 2000, 1, shape::mixed, false, false, false}};
    return {{QStringLiteral("1,000 settings"), 1000, workload::defaultSettingsPerPage, shape::mixed, true, false, true},
            {QStringLiteral("10,000 settings"), 10000, workload::defaultSettingsPerPage, shape::mixed, true, true, true},
            {QStringLiteral("100,000 settings"), 100000, workload::defaultSettingsPerPage, shape::mixed, true, false, false},
            {QStringLiteral("one page of 10,000 settings"), 10000, 10000, shape::mixed, false, false, false},
            {QStringLiteral("2,000 pages of one setting"), 2000, 1, shape::mixed, false, false, false},
            {QStringLiteral("20,000 pages of one setting"), 20000, 1, shape::mixed, false, false, false},
            {QStringLiteral("10,000 bit fields of 32 bits"), 10000, workload::defaultSettingsPerPage, shape::bitFields32,
             false, false, false},
            {QStringLiteral("10,000 settings, 4,800-character tool tips"), 10000, workload::defaultSettingsPerPage,
             shape::longToolTips, false, false, false}};
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool quick = arguments.contains(QStringLiteral("--quick"));
    const qsizetype roundsAt = arguments.indexOf(QStringLiteral("--rounds"));
    const int rounds = roundsAt > 0 ? arguments.value(roundsAt + 1).toInt() : (quick ? 1 : 3);
    if (rounds < 1) {
        std::fprintf(stderr, "--rounds needs a positive number\n");
        return 2;
    }
    const xServer display;
    if (!display.isRunning())
        return 1;
    std::vector<std::unique_ptr<benchCase>> cases;
    for (const caseShape& described : casesOf(quick)) {
        std::fprintf(stderr, "writing %s...\n", qPrintable(described.label));
        cases.push_back(std::make_unique<benchCase>(described));
        if (!cases.back()->isReady())
            return 1;
    }
    // The files just written go to disk before anything is timed, so that the system's writing them
    // back later does not fall into a measured run.
    ::sync();
    // One untimed pass over the first case, so that no round pays for loading the programs from disk.
    outsideTable warmUp;
    outsideRun unrecorded(display.displayName(), warmUp);
    if (!unrecorded.measurePanel(*cases.front(), cases.front()->shape().label) ||
        !unrecorded.measureCommands(*cases.front(), 0))
        return 1;
    outsideTable table;
    outsideRun run(display.displayName(), table);
    for (int round = 1; round <= rounds; ++round) {
        for (const auto& measured : cases) {
            std::fprintf(stderr, "round %d of %d: %s\n", round, rounds, qPrintable(measured->shape().label));
            const caseShape& facts = measured->shape();
            if (!run.measurePanel(*measured, facts.label) || (facts.forms && !run.measureForms(*measured)) ||
                (facts.commands && !run.measureCommands(*measured, round)))
                return 1;
        }
    }
    table.print();
    std::printf("\n");
    printGoals(table);
    std::printf("\n%d round%s, build type %s.\n", rounds, rounds == 1 ? "" : "s", BENCH_BUILD_TYPE);
    return 0;
}
