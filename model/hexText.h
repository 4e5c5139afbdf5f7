#pragma once

#include <QString>

// A bit field's value as text: "0x" and 8 lower-case hex digits. Written digit by digit: a list
// shows and compares one per bit field, and QString::arg costs many times more for so short a text.
inline QString hexText(quint32 number)
{
    QString text(10, Qt::Uninitialized);
    QChar* at = text.data();
    at[0] = u'0';
    at[1] = u'x';
    for (int digit = 9; digit >= 2; --digit, number >>= 4)
        at[digit] = QLatin1Char("0123456789abcdef"[number & 0xFu]);
    return text;
}
