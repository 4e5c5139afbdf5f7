/*
 * Judges a measured table against fixed bounds and prints one Markdown line for each goal on
 * standard output. printGoals hands every bound to a ratio, growth or seconds helper, which looks
 * up medians by row, input and side, derives a single figure and passes it to printGoal. A lookup
 * that finds nothing ends its helper silently. The row, input and side texts here therefore have
 * to match, character for character, those under which the figures were added, or the goal
 * disappears without a message.
 */
#include "goals.h"

#include "inputForms.h"
#include "outsideTable.h"

#include <QStringList>

#include <cstdio>

namespace {
const QString ours = QStringLiteral("ours");
const QString limit = QStringLiteral("limit");
const QString tenThousand = QStringLiteral("10,000 settings");
const QString hundredThousand = QStringLiteral("100,000 settings");

void printGoal(const QString& goal, const QString& figure, bool met)
{
    std::printf("| %s | %s | %s |\n", qPrintable(goal), qPrintable(figure), met ? "met" : "missed");
}

// ours / limit of a row's time (or peak) against `most`.
void ratioGoal(const outsideTable& table, const QString& what, const QString& input, const QString& side, bool memory,
               double most, const QString& goal)
{
    const auto top = table.median(what, input, ours);
    const auto bottom = table.median(what, input, side);
    if (!top || !bottom)
        return;
    // The bound is tested on the unrounded ratio, while the printed figure has two decimals: 0.44
    // s against 0.40 s is 1.10 and meets 1.15, but a ratio of 1.152 prints as 1.15 and is missed.
    const double ratio = memory ? top->peakBytes / bottom->peakBytes : top->seconds / bottom->seconds;
    printGoal(goal, QString::number(ratio, 'f', 2), ratio <= most);
}

// Growth of ours from 10,000 to 100,000 settings, at most 11.
void growthGoal(const outsideTable& table, const QString& what, bool memory, const QString& goal)
{
    const auto small = table.median(what, tenThousand, ours);
    const auto large = table.median(what, hundredThousand, ours);
    if (!small || !large)
        return;
    // Ten times the settings at a constant cost each would give 10, so 11 leaves a tenth to spare:
    // 0.2 s growing to 2.1 s is 10.5 and met.
    const double growth = memory ? large->peakBytes / small->peakBytes : large->seconds / small->seconds;
    printGoal(goal, QString::number(growth, 'f', 1), growth <= 11);
}

void secondsGoal(const outsideTable& table, const QString& input, double most, const QString& goal)
{
    // Looks only at the panel's row, and needs no other side because the bound is an absolute
    // time.
    if (const auto shown = table.median(panelRow, input, ours))
        printGoal(goal, timeText(shown->seconds), shown->seconds <= most);
}
}  // namespace

void printGoals(const outsideTable& table)
{
    std::printf("| goal | figure | result |\n|---|---:|---|\n");
    for (const QString& size : {tenThousand, hundredThousand})
        ratioGoal(table, panelRow, size, limit, false, 1.15, QStringLiteral("panel ≤ 1.15 x the limit, ") + size);
    ratioGoal(table, panelRow, tenThousand, QStringLiteral("eager floor"), true, 0.25,
              QStringLiteral("panel's peak ≤ 0.25 x the eager floor's, ") + tenThousand);
    growthGoal(table, panelRow, false, QStringLiteral("panel's time growth from 10,000 to 100,000 ≤ 11"));
    growthGoal(table, panelRow, true, QStringLiteral("panel's memory growth from 10,000 to 100,000 ≤ 11"));
    const QStringList commands{QStringLiteral("list"),   QStringLiteral("get"),  QStringLiteral("set"),
                               QStringLiteral("apply"),  QStringLiteral("diff"), QStringLiteral("export"),
                               QStringLiteral("defaults"), QStringLiteral("check")};
    for (const QString& size : {tenThousand, hundredThousand})
        for (const QString& command : commands)
            ratioGoal(table, QStringLiteral("drvTunerCli ") + command, size, limit, false, 1.3,
                      QStringLiteral("`") + command + QStringLiteral("` ≤ 1.3 x its limit, ") + size);
    for (const QString& command : {QStringLiteral("list"), QStringLiteral("apply"), QStringLiteral("diff")})
        growthGoal(table, QStringLiteral("drvTunerCli ") + command, false,
                   QStringLiteral("`") + command + QStringLiteral("` growth from 10,000 to 100,000 ≤ 11"));
    // The first form is the plain text, which is itself the limit the others are divided by, so it
    // is skipped.
    for (const inputForm& form : inputForms().mid(1)) {
        // The bound hangs on how the form's name begins; renaming that form in inputForms() would
        // quietly put it under 1.3.
        const double most = form.name.startsWith(QStringLiteral("internal subset")) ? 2.0 : 1.3;
        const QString bound = QString::number(most, 'f', 1);
        for (const QString& what : {QStringLiteral("list"), QStringLiteral("panel")}) {
            // This text is the row's key in the table and must stay equal to the one measureForms
            // adds under.
            const QString row = what + QStringLiteral(", form of input");
            ratioGoal(table, row, form.name, limit, false, most,
                      what + QStringLiteral(", ") + form.name + QStringLiteral(": time ≤ ") + bound + QStringLiteral(" x plain"));
            ratioGoal(table, row, form.name, limit, true, most,
                      what + QStringLiteral(", ") + form.name + QStringLiteral(": memory ≤ ") + bound + QStringLiteral(" x plain"));
        }
    }
    secondsGoal(table, QStringLiteral("2,000 pages of one setting"), 0.5, QStringLiteral("2,000 pages of one setting ≤ 0.5 s"));
    secondsGoal(table, QStringLiteral("20,000 pages of one setting"), 15, QStringLiteral("20,000 pages of one setting ≤ 15 s"));
}
