#include "model/repeatedTexts.h"

QString repeatedTexts::shared(const QString& text)
{
    if (text.isEmpty())
        return text;
    const qsizetype size = text.size();
    const std::size_t hash = std::size_t(size) * 31 + text.front().unicode() * 7 + text.at(size / 2).unicode() * 3 +
                             text.back().unicode();
    QString& known = recent[hash % recent.size()];
    if (known != text)
        known = text;
    return known;
}
