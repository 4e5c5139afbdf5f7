#pragma once

#include <QtGlobal>

#include <cstring>

// Whether `size` bytes at `a` and `b` are the same: a name of up to sixteen bytes, as most are, is
// compared in two overlapping words, without a call.
Q_ALWAYS_INLINE bool sameBytes(const char* a, const char* b, std::size_t size)
{
    const auto same = [a, b](std::size_t at, auto word) {
        decltype(word) left;
        decltype(word) right;
        std::memcpy(&left, a + at, sizeof word);
        std::memcpy(&right, b + at, sizeof word);
        return left == right;
    };
    if (size >= 8 && size <= 16)
        return same(0, quint64()) && same(size - 8, quint64());
    if (size >= 4 && size < 8)
        return same(0, quint32()) && same(size - 4, quint32());
    return std::memcmp(a, b, size) == 0;
}
