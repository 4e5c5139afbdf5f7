/*
 * A cache of 128 slots without chaining: a text landing on another's slot replaces it, so a
 * collision costs only some sharing.
 */
#include "model/repeatedTexts.h"

QString repeatedTexts::shared(QStringView text)
{
    if (text.isEmpty())
        return text.toString();
    QString& known = slotFor(text);
    if (known != text)
        known = text.toString();
    return known;
}

QString repeatedTexts::shared(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString& known = slotFor(text);
    if (known != text)
        known = text;
    return known;
}

QString& repeatedTexts::slotFor(QStringView text)
{
    const qsizetype size = text.size();
    // front() and back() need a non-empty text, which both callers ensure. "On" gives 62 + 553 +
    // 330 + 110 = 1055, slot 31.
    const std::size_t hash = std::size_t(size) * 31 + text.front().unicode() * 7 + text.at(size / 2).unicode() * 3 +
                             text.back().unicode();
    return recent[hash % recent.size()];
}
