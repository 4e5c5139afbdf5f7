#pragma once

#include <QString>

// Equal texts that are also alike in being null: a stored text that is absent (null) differs from
// one that is there and empty.
inline bool sameText(const QString& a, const QString& b) { return a == b && a.isNull() == b.isNull(); }
