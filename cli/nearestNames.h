#pragma once

#include <QString>
#include <QStringList>

// The candidates nearest to a mistyped name by edit distance (insertions, deletions, substitutions
// and swaps of neighbours, ignoring letter case), all those at the smallest distance found, when
// that distance is at most a third of the typed name's length (and at least 1, at most 3). Empty
// when none is near enough. Candidates keep their order; each is given once.
QStringList nearestNames(const QString& typed, const QStringList& candidates);

// " Did you mean NAME?" or " Did you mean A or B?" for `names`; empty for none.
QString didYouMean(const QStringList& names);
