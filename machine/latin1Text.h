#pragma once

#include <QStringView>

#include <string>

// The 8-bit text the registry takes, as QString::toLatin1 gives it ("?" beyond Latin-1), made in
// one step: a save converts three texts per value.
inline std::string latin1Text(QStringView text)
{
    std::string out(static_cast<std::size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        out[static_cast<std::size_t>(i)] = c > 0xff ? '?' : static_cast<char>(c);
    }
    return out;
}
