/*
 * Finds the candidates closest to a mistyped name and words them as a question. Each candidate of
 * a fitting length gets an edit distance, and one pass keeps those that share the smallest
 * distance so far. The question is built from the resulting list and begins with a space, so it
 * can follow a finished sentence.
 */
#include "cli/nearestNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {
// Optimal string alignment distance: the Levenshtein distance with a swap of neighbours as one step.
int editDistance(const QString& first, const QString& second)
{
    const QString a = first.toLower();
    const QString b = second.toLower();
    const qsizetype columns = b.size() + 1;
    // One flat table holds all rows. Cell (row, column) is the distance between the first `row`
    // letters of one name and the first `column` letters of the other.
    std::vector<int> rows(std::size_t((a.size() + 1) * columns));
    const auto at = [&rows, columns](qsizetype row, qsizetype column) -> int& {
        return rows[std::size_t(row * columns + column)];
    };
    for (qsizetype row = 0; row <= a.size(); ++row)
        at(row, 0) = int(row);
    for (qsizetype column = 0; column <= b.size(); ++column)
        at(0, column) = int(column);
    for (qsizetype row = 1; row <= a.size(); ++row) {
        for (qsizetype column = 1; column <= b.size(); ++column) {
            const int cost = a.at(row - 1) == b.at(column - 1) ? 0 : 1;
            int best = std::min({at(row - 1, column) + 1, at(row, column - 1) + 1, at(row - 1, column - 1) + cost});
            // A swap reaches back two rows and columns. "wdith" against "width" costs 1 this way,
            // where two substitutions would cost 2.
            if (row > 1 && column > 1 && a.at(row - 1) == b.at(column - 2) && a.at(row - 2) == b.at(column - 1))
                best = std::min(best, at(row - 2, column - 2) + 1);
            at(row, column) = best;
        }
    }
    return at(a.size(), b.size());
}
}  // namespace

QStringList nearestNames(const QString& typed, const QStringList& candidates)
{
    // Names of up to 5 letters allow 1 edit, 6 to 8 allow 2, and 9 or more allow 3.
    const int allowed = std::clamp(int(typed.size() / 3), 1, 3);
    int nearest = allowed + 1;
    QStringList names;
    for (const QString& candidate : candidates) {
        // Names far longer or shorter cannot be near; skipping them keeps a long list quick.
        if (std::abs(candidate.size() - typed.size()) > allowed || candidate.isEmpty())
            continue;
        const int distance = editDistance(typed, candidate);
        if (distance > nearest || distance > allowed)
            continue;
        if (distance < nearest) {
            // A closer candidate makes all the names collected so far too distant, so the list
            // starts again.
            nearest = distance;
            names.clear();
        }
        if (!names.contains(candidate))
            names.append(candidate);
    }
    return names;
}

QString didYouMean(const QStringList& names)
{
    if (names.isEmpty())
        return QString();
    if (names.size() == 1)
        return QLatin1Char(' ') + QCoreApplication::translate("drvTunerCli", "Did you mean %1?").arg(names.first());
    const QStringList earlier = names.mid(0, names.size() - 1);
    return QLatin1Char(' ') + QCoreApplication::translate("drvTunerCli", "Did you mean %1 or %2?")
                                  .arg(earlier.join(QStringLiteral(", ")), names.last());
}
