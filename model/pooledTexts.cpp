#include "model/pooledTexts.h"

#include <algorithm>

namespace {
// Characters per block: a large description fills a few hundred, a small one a single block.
constexpr qsizetype blockSize = 4096;
// A text longer than this gets storage of its own, so that a block is not left mostly empty.
constexpr qsizetype longestPooled = 256;
}  // namespace

QString pooledTexts::kept(QStringView text)
{
    if (text.isNull())
        return QString();
    if (text.isEmpty() || text.size() > longestPooled)
        return text.toString();
    // Each piece ends in a '\0', as the data of any QString does.
    const qsizetype needed = text.size() + 1;
    if (block.isNull() || used + needed > blockSize) {
        block = QString(blockSize, Qt::Uninitialized);
        used = 0;
    }
    // Written through the block's own pointer: QString::data() would detach the block from the
    // strings already made of it.
    QString::DataPointer& whole = block.data_ptr();
    char16_t* const piece = whole.data() + used;
    std::copy(text.utf16(), text.utf16() + text.size(), piece);
    piece[text.size()] = u'\0';
    used += needed;
    whole.d_ptr()->ref();
    return QString(QString::DataPointer(whole.d_ptr(), piece, text.size()));
}
