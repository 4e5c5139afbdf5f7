/*
 * Collects samples of timed processes under a row (what, input) and a side, and reduces them to
 * medians only when they are read. Rounds can therefore add samples in any order, and print can be
 * called once they are in. The map finds a row's samples, while the separate order list keeps the
 * rows as they were first added, because a QMap iterates sorted by key.
 */
#include "outsideTable.h"

#include <algorithm>
#include <cstdio>

namespace {
// Sorts its own copy, so the samples keep their order. An even count averages the two middle
// values: 1, 2, 3, 4 gives 2.5. The list must not be empty; median() ensures that, since a side
// exists only once add() has put a sample in it.
double middle(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

QString ratioText(double ours, double limit) { return limit > 0 ? QString::number(ours / limit, 'f', 2) : QStringLiteral("-"); }
}  // namespace

QString timeText(double seconds)
{
    return seconds >= 1 ? QString::number(seconds, 'f', 2) + QStringLiteral(" s")
                        : QString::number(seconds * 1000, 'f', 1) + QStringLiteral(" ms");
}

QString memoryText(double bytes) { return QString::number(bytes / 1e6, 'f', 1) + QStringLiteral(" MB"); }

void outsideTable::add(const QString& what, const QString& input, const QString& side, const figure& sample)
{
    const rowKey key(what, input);
    // Must come before rows[key] below, which inserts the key.
    if (!rows.contains(key))
        order.append(key);
    samples& taken = rows[key][side];
    taken.seconds.append(sample.seconds);
    taken.cpuSeconds.append(sample.cpuSeconds);
    taken.peaks.append(sample.peakBytes);
}

std::optional<outsideTable::figure> outsideTable::median(const QString& what, const QString& input, const QString& side) const
{
    const auto row = rows.constFind(rowKey(what, input));
    if (row == rows.constEnd() || !row->contains(side))
        return std::nullopt;
    const samples& taken = row->value(side);
    return figure{middle(taken.seconds), middle(taken.cpuSeconds), middle(taken.peaks)};
}

void outsideTable::print() const
{
    std::printf("| what | input | ours | limit | ours / limit | CPU ours / limit | peak | limit's peak | peak / limit's | "
                "eager floor | ours / eager | first-page floor | ours / first-page |\n");
    std::printf("|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const rowKey& key : order) {
        // A row without samples of ours prints zeros instead of being dropped.
        const figure ours = median(key.first, key.second, QStringLiteral("ours")).value_or(figure{});
        QStringList cells{key.first, key.second, timeText(ours.seconds)};
        // Both branches append six cells, which keeps the row at the header's thirteen columns.
        if (const auto limit = median(key.first, key.second, QStringLiteral("limit")))
            cells << timeText(limit->seconds) << ratioText(ours.seconds, limit->seconds)
                  << ratioText(ours.cpuSeconds, limit->cpuSeconds) << memoryText(ours.peakBytes)
                  << memoryText(limit->peakBytes) << ratioText(ours.peakBytes, limit->peakBytes);
        else
            cells << QStringLiteral("-") << QStringLiteral("-") << QStringLiteral("-") << memoryText(ours.peakBytes)
                  << QStringLiteral("-") << QStringLiteral("-");
        // A floor takes two cells, each holding time and then memory, as in "45.6 ms, 12.3 MB".
        for (const QString& floor : {QStringLiteral("eager floor"), QStringLiteral("first-page floor")}) {
            if (const auto measured = median(key.first, key.second, floor))
                cells << timeText(measured->seconds) + QStringLiteral(", ") + memoryText(measured->peakBytes)
                      << ratioText(ours.seconds, measured->seconds) + QStringLiteral(", ")
                             + ratioText(ours.peakBytes, measured->peakBytes);
            else
                cells << QStringLiteral("-") << QStringLiteral("-");
        }
        std::printf("| %s |\n", qPrintable(cells.join(QStringLiteral(" | "))));
    }
}
