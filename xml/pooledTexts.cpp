/*
 * Handles what kept() cannot place in the current block, replacing that block only for poolable
 * texts.
 */
#include "xml/pooledTexts.h"

QString pooledTexts::keptOtherwise(QStringView text)
{
    if (text.isNull())
        return QString();
    if (text.isEmpty() || text.size() > longestPooled)
        return text.toString();
    block = QString(blockSize, Qt::Uninitialized);
    used = 0;
    return kept(text);
}
