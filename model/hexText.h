#pragma once

#include <QString>

// A bit field's value as text: "0x" and 8 lower-case hex digits, written digit by digit: lists,
// saves and comparisons make one per bit field, and QString::arg costs many times more.
constexpr qsizetype hexTextLength = 10;

// Writes the text of `number` into the hexTextLength characters at `at`.
inline void writeHexText(quint32 number, char16_t* at)
{
    at[0] = u'0';
    at[1] = u'x';
    for (int digit = hexTextLength - 1; digit >= 2; --digit, number >>= 4)
        at[digit] = u"0123456789abcdef"[number & 0xFu];
}

inline QString hexText(quint32 number)
{
    QString text(hexTextLength, Qt::Uninitialized);
    writeHexText(number, reinterpret_cast<char16_t*>(text.data()));
    return text;
}
