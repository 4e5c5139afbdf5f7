#pragma once

// Writes the code point `c`, U+0080 or above, as its two to four bytes of UTF-8 from `at`; returns
// the end of what it wrote.
inline char* writeUtf8(char* at, char32_t c)
{
    if (c < 0x800) {
        *at++ = char(0xc0 | (c >> 6));
    } else if (c < 0x10000) {
        *at++ = char(0xe0 | (c >> 12));
        *at++ = char(0x80 | ((c >> 6) & 0x3f));
    } else {
        *at++ = char(0xf0 | (c >> 18));
        *at++ = char(0x80 | ((c >> 12) & 0x3f));
        *at++ = char(0x80 | ((c >> 6) & 0x3f));
    }
    *at++ = char(0x80 | (c & 0x3f));
    return at;
}
