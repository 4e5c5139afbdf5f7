#include "export/indentedJson.h"

#include "export/utf8Bytes.h"

#include <QChar>
#include <QIODevice>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

bool indentedJson::finished()
{
    put('\n');
    makeRoom(0);
    return !writeRefused;
}

void indentedJson::makeRoom(std::size_t count)
{
    if (used != 0 && !writeRefused)
        writeRefused = device.write(room.get(), qint64(used)) != qint64(used);
    used = 0;
    if (count > roomSize) {
        room.reset(new char[count]);
        roomSize = count;
    }
}

void indentedJson::beginObject()
{
    put('{');
    opened();
}

void indentedJson::endObject() { closed('}'); }

void indentedJson::beginArray()
{
    put('[');
    opened();
}

void indentedJson::endArray() { closed(']'); }

void indentedJson::key(std::string_view name)
{
    // The separator, the indent and the key in one piece of room.
    const std::size_t indent = std::size_t(4 * depth);
    const std::size_t separator = firstMember ? 0 : 2;
    char* at = grow(separator + indent + name.size() + 4);
    if (separator != 0) {
        *at++ = ',';
        *at++ = '\n';
    }
    at = std::fill_n(at, indent, ' ');
    *at++ = '"';
    at = std::copy(name.begin(), name.end(), at);
    std::copy_n("\": ", 3, at);
    firstMember = false;
}

void indentedJson::arrayItem() { member(); }

namespace {
bool isPlain(char16_t c) { return c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\'; }

// Whether the four UTF-16 units held in `units` are all plain (isPlain), told for all four at once.
bool fourPlain(std::uint64_t units)
{
    constexpr std::uint64_t lanes = 0x0001000100010001u;
    constexpr std::uint64_t highBits = 0x8000800080008000u;
    // A unit whose 16 bits are zero, anywhere among the four.
    const auto anyZero = [](std::uint64_t x) { return ((x - lanes) & ~x & highBits) != 0; };
    if ((units & (0xff80u * lanes)) != 0)
        return false;  // one is 0x80 or above
    // Each unit, below 0x80, with its top bit set and less 0x20 keeps that bit exactly when it is
    // 0x20 or above; none borrows from the next.
    if ((((units | highBits) - 0x20u * lanes) & highBits) != highBits)
        return false;
    return !anyZero(units ^ (std::uint64_t(u'"') * lanes)) && !anyZero(units ^ (std::uint64_t(u'\\') * lanes));
}
}  // namespace

void indentedJson::string(QStringView text)
{
    const char16_t* const chars = text.utf16();
    const qsizetype size = text.size();
    // Most texts are plain ASCII: copied in one pass into room for them and their quotes, four
    // characters at a step.
    char* const room = grow(std::size_t(size) + 2);
    char* to = room;
    *to++ = '"';
    qsizetype copied = 0;
    for (std::uint64_t units = 0; copied + 4 <= size; copied += 4, to += 4) {
        std::memcpy(&units, chars + copied, sizeof units);
        if (!fourPlain(units))
            break;
        to[0] = char(chars[copied]);
        to[1] = char(chars[copied + 1]);
        to[2] = char(chars[copied + 2]);
        to[3] = char(chars[copied + 3]);
    }
    while (copied < size && isPlain(chars[copied]))
        *to++ = char(chars[copied++]);
    if (copied == size) {
        *to = '"';
        return;
    }
    used -= std::size_t(room + size + 2 - to);
    escapedRest(chars, size, copied);
}

void indentedJson::escapedRest(const char16_t* chars, qsizetype size, qsizetype from)
{
    for (qsizetype at = from; at < size; ++at) {
        // A run of characters written as they are, in one step: most texts are nothing else.
        qsizetype plainEnd = at;
        while (plainEnd < size && isPlain(chars[plainEnd]))
            ++plainEnd;
        if (plainEnd > at) {
            std::copy(chars + at, chars + plainEnd, grow(std::size_t(plainEnd - at)));
            at = plainEnd;
            if (at == size)
                break;
        }
        const char16_t c = chars[at];
        if (c < 0x80) {
            escape(c);
        } else if (QChar::isHighSurrogate(c) && at + 1 < size && QChar::isLowSurrogate(chars[at + 1])) {
            appendUtf8(QChar::surrogateToUcs4(c, chars[at + 1]));
            ++at;
        } else if (QChar::isSurrogate(c)) {
            hexEscape(c);  // a lone half of a pair has no UTF-8
        } else {
            appendUtf8(c);
        }
    }
    put('"');
}

void indentedJson::textOrNull(const QString& text)
{
    if (text.isNull())
        put("null");
    else
        string(text);
}

void indentedJson::number(int value)
{
    // Room for the longest, given back past the digits.
    constexpr std::size_t longest = 11;  // "-2147483648"
    char* const at = grow(longest);
    used -= std::size_t(at + longest - std::to_chars(at, at + longest, value).ptr);
}

void indentedJson::opened()
{
    put('\n');
    ++depth;
    firstMember = true;
}

void indentedJson::closed(char bracket)
{
    put('\n');
    --depth;
    std::fill_n(grow(std::size_t(4 * depth)), 4 * depth, ' ');
    put(bracket);
    firstMember = false;
}

void indentedJson::member()
{
    const std::size_t indent = std::size_t(4 * depth);
    char* at = grow(indent + (firstMember ? 0 : 2));
    if (!firstMember) {
        *at++ = ',';
        *at++ = '\n';
    }
    std::fill_n(at, indent, ' ');
    firstMember = false;
}

// A character below 0x80 that JSON does not take as it is: the short form where JSON has one.
void indentedJson::escape(char16_t c)
{
    switch (c) {
    case u'"': put("\\\""); break;
    case u'\\': put("\\\\"); break;
    case u'\b': put("\\b"); break;
    case u'\f': put("\\f"); break;
    case u'\n': put("\\n"); break;
    case u'\r': put("\\r"); break;
    case u'\t': put("\\t"); break;
    default: hexEscape(c); break;
    }
}

void indentedJson::hexEscape(char16_t c)
{
    static constexpr char digits[] = "0123456789abcdef";
    put("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        put(digits[(c >> shift) & 0xf]);
}

void indentedJson::appendUtf8(char32_t c)
{
    char bytes[4];
    put(std::string_view(bytes, std::size_t(writeUtf8(bytes, c) - bytes)));
}

