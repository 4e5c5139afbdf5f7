/*
 * Builds JSON text by appending to one string, with the depth and a first-member flag as the only
 * state between calls. The caller supplies the structure: key() or arrayItem() comes before each
 * value and writes the comma and indentation, then a value call or a begin call follows. Nothing
 * checks that begin and end calls pair up or that a key has a value.
 */
#include "export/indentedJson.h"

#include <QChar>

QByteArray indentedJson::finished()
{
    // Appends to the text itself, so a second call would return a document with two line breaks at
    // its end.
    out += '\n';
    return QByteArray(out.data(), qsizetype(out.size()));
}

void indentedJson::beginObject()
{
    out += '{';
    opened();
}

void indentedJson::endObject() { closed('}'); }

void indentedJson::beginArray()
{
    out += '[';
    opened();
}

void indentedJson::endArray() { closed(']'); }

void indentedJson::key(const char* name)
{
    member();
    // The name goes out unescaped, so it must hold no quote, backslash or control character.
    out += '"';
    out += name;
    out += "\": ";
}

void indentedJson::arrayItem() { member(); }

void indentedJson::string(QStringView text)
{
    out += '"';
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
            out += char(c);
        } else if (c < 0x80) {
            escape(c);
        } else if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            // Both halves make one code point, and the extra step keeps the low half from being
            // read again as a lone one.
            appendUtf8(QChar::surrogateToUcs4(c, text[at + 1].unicode()));
            ++at;
        } else if (QChar::isSurrogate(c)) {
            hexEscape(c);  // a lone half of a pair has no UTF-8
        } else {
            appendUtf8(c);
        }
    }
    out += '"';
}

void indentedJson::textOrNull(const QString& text)
{
    if (text.isNull())
        out += "null";
    else
        string(text);
}

void indentedJson::number(int value) { out += std::to_string(value); }

void indentedJson::opened()
{
    out += '\n';
    ++depth;
    firstMember = true;
}

void indentedJson::closed(char bracket)
{
    out += '\n';
    --depth;
    out.append(std::size_t(4 * depth), ' ');
    out += bracket;
    // The container just closed is itself a member of the one around it, so the next member there
    // needs a comma.
    firstMember = false;
}

void indentedJson::member()
{
    if (!firstMember)
        out += ",\n";
    firstMember = false;
    out.append(std::size_t(4 * depth), ' ');
}
// A character below 0x80 that JSON does not take as it is: the short form where JSON has one.
void indentedJson::escape(char16_t c)
{
    switch (c) {
    case u'"': out += "\\\""; break;
    case u'\\': out += "\\\\"; break;
    case u'\b': out += "\\b"; break;
    case u'\f': out += "\\f"; break;
    case u'\n': out += "\\n"; break;
    case u'\r': out += "\\r"; break;
    case u'\t': out += "\\t"; break;
    default: hexEscape(c); break;
    }
}

void indentedJson::hexEscape(char16_t c)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(c >> shift) & 0xf];
}

void indentedJson::appendUtf8(char32_t c)
{
    // The lead byte carries the length and the top bits, each later byte six more: U+00E9 gives
    // 0xc3, then 0xa9 from the shared last line.
    if (c < 0x800) {
        out += char(0xc0 | (c >> 6));
    } else if (c < 0x10000) {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
    } else {
        out += char(0xf0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3f));
        out += char(0x80 | ((c >> 6) & 0x3f));
    }
    out += char(0x80 | (c & 0x3f));
}

