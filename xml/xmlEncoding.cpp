/*
 * Turns the bytes of a document into UTF-8 text with the range of it that can be read, or into a
 * message saying why that failed. utf8TextOf chooses the route in a fixed order: a UTF-8 mark,
 * then the first bytes of UTF-16 or UTF-32, then the encoding the declaration names, which can be
 * searched for as plain bytes only once the wider encodings are ruled out. UTF-8 input keeps its
 * own bytes and is cut at the first fault, while other input passes through a QStringDecoder and
 * fails as a whole.
 */
#include "xml/xmlEncoding.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Where the first byte that does not start a valid UTF-8 character is; -1 when there is none.
// Overlong forms, surrogates and characters past U+10FFFF are not valid.
qsizetype firstInvalidUtf8(QByteArrayView text)
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        // ASCII, sixteen bytes at a time where SSE2 is at hand, else eight.
#if defined(__SSE2__)
        while (at + 16 <= size && _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at))) == 0)
            at += 16;
#endif
        quint64 word = 0;
        // The mask holds the top bit of each of the eight bytes, so a single byte from 0x80 up
        // stops the loop, whatever the byte order; memcpy spares the read any need for alignment.
        while (at + 8 <= size && (std::memcpy(&word, bytes + at, 8), (word & 0x8080808080808080ULL) == 0))
            at += 8;
        if (at >= size)
            break;
        const unsigned char c = bytes[at];
        if (c < 0x80) {
            ++at;
            continue;
        }
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot lead a character and
        // gets length 0.
        const int length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || at + length > size)
            return at;
        const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        // The shift leaves the lead byte's own bits: 0x1F, 0x0F or 0x07 for two, three or four
        // bytes. E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        char32_t value = c & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const unsigned char next = bytes[at + i];
            if ((next & 0xC0) != 0x80)
                return at;
            value = (value << 6) | (next & 0x3F);
        }
        if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return at;
        at += length;
    }
    return -1;
}

// A UTF-8 file from `start`, checked whole before anything is read: up to the first byte that is
// not UTF-8, where the text then ends.
xmlText checkedUtf8(const QByteArray& file, qsizetype start)
{
    const qsizetype invalid = firstInvalidUtf8(QByteArrayView(file).sliced(start));
    // The offset found counts from the slice, so `start` is added back to make it one in the file.
    if (invalid >= 0)
        return {file, start, start + invalid, QStringLiteral("A byte that is not UTF-8."), start + invalid};
    return {file, start, file.size(), {}, 0};
}

// The encoding named by the declaration at the start of an ASCII-compatible file; empty when it names none.
QByteArray declaredEncoding(QByteArrayView file, qsizetype& at)
{
    if (!file.startsWith("<?xml"))
        return {};
    const qsizetype end = file.indexOf("?>");
    // Without a closing "?>" the whole file is searched.
    const QByteArrayView declaration = end < 0 ? file : file.first(end);
    const qsizetype name = declaration.indexOf("encoding");
    if (name < 0)
        return {};
    qsizetype i = name + 8;
    while (i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '\t' || declaration[i] == '\r' ||
                                      declaration[i] == '\n' || declaration[i] == '='))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    const char quote = declaration[i];
    const qsizetype close = declaration.indexOf(quote, i + 1);
    if (close < 0)
        return {};
    // Set only when a name is returned: it is where the word "encoding" stands, which an
    // unsupported encoding is reported at.
    at = name;
    return declaration.sliced(i + 1, close - i - 1).toByteArray();
}

std::optional<QStringConverter::Encoding> encodingOfFirstBytes(QByteArrayView file)
{
    // UTF-32 little endian has to be tested before UTF-16, whose mark FF FE and "<\0" are the
    // beginnings of its own four bytes. The lengths are spelled out because the literals contain
    // zero bytes.
    if (file.startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4)) || file.startsWith(QByteArrayView("<\0\0\0", 4)))
        return QStringConverter::Utf32LE;
    if (file.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4)) || file.startsWith(QByteArrayView("\0\0\0<", 4)))
        return QStringConverter::Utf32BE;
    if (file.startsWith("\xFF\xFE") || file.startsWith(QByteArrayView("<\0", 2)))
        return QStringConverter::Utf16LE;
    if (file.startsWith("\xFE\xFF") || file.startsWith(QByteArrayView("\0<", 2)))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

xmlText decoded(const QByteArray& file, QStringDecoder& decoder, const QString& name)
{
    const QString text = decoder.decode(file);
    if (decoder.hasError())
        return {file, 0, 0, QStringLiteral("The file is not valid %1.").arg(name), 0};
    const QByteArray utf8 = text.toUtf8();
    // From here on offsets count in the converted text, not in the file.
    return {utf8, 0, utf8.size(), {}, 0};
}
}  // namespace

xmlText utf8TextOf(const QByteArray& file)
{
    if (file.startsWith("\xEF\xBB\xBF"))
        return checkedUtf8(file, 3);
    if (const auto encoding = encodingOfFirstBytes(file)) {
        QStringDecoder decoder(*encoding);
        return decoded(file, decoder, QString::fromLatin1(QStringConverter::nameForEncoding(*encoding)));
    }
    qsizetype at = 0;
    const QByteArray declared = declaredEncoding(file, at);
    if (declared.isEmpty() || declared.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return checkedUtf8(file, 0);
    QStringDecoder decoder(declared.constData());
    if (!decoder.isValid())
        return {file, 0, 0, QStringLiteral("The encoding %1 is not supported.").arg(QString::fromLatin1(declared)), at};
    return decoded(file, decoder, QString::fromLatin1(declared));
}
