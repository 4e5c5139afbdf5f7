#pragma once

#include <QStringView>

#include <cstdint>
#include <cstring>
#include <string>

// The 8-bit text the registry takes, as QString::toLatin1 gives it ("?" beyond Latin-1), made in
// one step: a save converts three texts per value, and a load every registry value's name.
inline std::string latin1Text(QStringView text)
{
    const std::size_t size = std::size_t(text.size());
    std::string out(size, '\0');
    const char16_t* from = text.utf16();
    char* to = out.data();
    std::size_t at = 0;
    // Four units at a time while all are Latin-1: each unit's low byte, in the units' order (the
    // shifts keep that order whichever way the machine stores its words).
    for (; at + 4 <= size; at += 4) {
        uint64_t units = 0;
        std::memcpy(&units, from + at, sizeof units);
        if ((units & 0xff00ff00ff00ff00u) != 0)
            break;
        const uint32_t bytes = uint32_t((units & 0xffu) | ((units >> 8) & 0xff00u) | ((units >> 16) & 0xff0000u)
                                        | ((units >> 24) & 0xff000000u));
        std::memcpy(to + at, &bytes, sizeof bytes);
    }
    for (; at < size; ++at) {
        const char16_t c = from[at];
        to[at] = c > 0xff ? '?' : static_cast<char>(c);
    }
    return out;
}
