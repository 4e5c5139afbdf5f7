#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>

// Short texts kept by the thousand (a description's names, a document's element names, stored
// values), copied one after the other into large blocks instead of an allocation each: each string
// refers to its piece of a block, and the block is freed with the last string that refers to it.
// Making and freeing such a string costs a reference count. A string changed later gets storage of
// its own, as any shared QString does.
class pooledTexts {
public:
    pooledTexts() = default;
    // A copy would write into the block its original fills.
    pooledTexts(const pooledTexts&) = delete;
    pooledTexts& operator=(const pooledTexts&) = delete;

    // A copy of `text`: null for a null view, empty for an empty one.
    QString kept(QStringView text)
    {
        // Each piece ends in a '\0', as the data of any QString does.
        const qsizetype needed = text.size() + 1;
        if (text.size() < 1 || text.size() > longestPooled || used + needed > blockSize)
            return keptOtherwise(text);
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

    // A copy of the Latin-1 `text`, each byte one character as QString::fromLatin1 reads it: null
    // for a null view, empty for an empty one.
    QString keptLatin1(QByteArrayView text)
    {
        if (text.isNull())
            return QString();
        QVarLengthArray<char16_t, 64> widened(text.size());
        std::transform(text.begin(), text.end(), widened.begin(),
                       [](char c) { return char16_t(static_cast<unsigned char>(c)); });
        return kept(QStringView(widened.data(), widened.size()));
    }

private:
    // Characters per block: a large description fills a few hundred, a small one a single block.
    static constexpr qsizetype blockSize = 4096;
    // A text longer than this gets storage of its own, so that a block is not left mostly empty.
    static constexpr qsizetype longestPooled = 256;

    // An empty or long text, or one that starts a new block.
    QString keptOtherwise(QStringView text);

    QString block;                // the block being filled, or null
    qsizetype used = blockSize;  // none of it, before the first block
};
