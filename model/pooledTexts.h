#pragma once

#include <QString>
#include <QStringView>

// Texts that the parsed description keeps, a few per setting, copied one after the other into large
// blocks instead of an allocation each: each string refers to its piece of a block, and the block
// is freed with the last string that refers to it. Making and freeing such a string costs a
// reference count. A string changed later gets storage of its own, as any shared QString does.
class pooledTexts {
public:
    // A copy of `text`: null for a null view, empty for an empty one.
    QString kept(QStringView text);

private:
    QString block;  // the block being filled, or null
    qsizetype used = 0;
};
