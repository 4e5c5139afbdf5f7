#pragma once

#include <QStringView>

// A decimal number as QStringView::toInt(ok, 10) reads it, 0 when it is none. The form a
// description writes its numbers in, up to nine digits with or without a minus sign, is read here
// without toInt's conversion to Latin-1; any other form is left to toInt.
inline int decimalNumber(QStringView text, bool* ok = nullptr)
{
    const qsizetype size = text.size();
    const qsizetype first = size > 0 && text.front() == u'-' ? 1 : 0;
    if (size - first < 1 || size - first > 9)
        return text.toInt(ok, 10);
    int value = 0;
    for (qsizetype at = first; at < size; ++at) {
        const char16_t digit = text[at].unicode();
        if (digit < u'0' || digit > u'9')
            return text.toInt(ok, 10);
        value = value * 10 + (digit - u'0');
    }
    if (ok)
        *ok = true;
    return first ? -value : value;
}
