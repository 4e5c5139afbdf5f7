#pragma once

#include <QString>

// Equal texts that are also alike in being null: a stored text that is absent (null) differs from
// one that is there and empty. Texts in the same storage (a setting's own text passed back, a text
// shared by reference) are told without comparing characters; a null text has no storage, so it is
// the same only as another null text there.
inline bool sameText(const QString& a, const QString& b)
{
    if (a.data_ptr().data() == b.data_ptr().data() && a.size() == b.size())
        return true;
    return a == b && a.isNull() == b.isNull();
}
