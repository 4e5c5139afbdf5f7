#include "model/plainXmlReader.h"

#include "model/lightDocument.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>

namespace {
// The attribute names of one start tag, to find a repeated one. A few are compared one by one; past
// that a hash set takes over, so that a tag with a great many attributes is checked in linear time.
class attributeNameSet {
public:
    // False when `name` was added before.
    bool addNew(QLatin1StringView name)
    {
        const std::string_view key(name.data(), std::size_t(name.size()));
        if (count < few.size()) {
            if (std::find(few.begin(), few.begin() + count, key) != few.begin() + count)
                return false;
            few[count++] = key;
            return true;
        }
        if (hashed.empty())
            hashed.insert(few.begin(), few.end());
        return hashed.insert(key).second;
    }

private:
    std::array<std::string_view, 16> few;
    std::size_t count = 0;
    std::unordered_set<std::string_view> hashed;
};

// A longer text goes to QXmlStreamReader, which might hand it over in several pieces.
constexpr qsizetype longestPlainText = 4096;

// What a byte is to the reader, looked up at once in the loops that read byte by byte. A byte of a
// character beyond ASCII is plain in values, texts and comments; decoding them checks it.
enum byteClass : unsigned char {
    space = 1,
    nameStart = 2,
    nameCharacter = 4,
    plainInValue = 8,   // taken as it is in an attribute value, whatever the quote
    plainInText = 16,   // taken as it is in text
    allowed = 32,       // a character XML allows in text, values and comments
};

constexpr std::array<unsigned char, 256> byteClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned char found = 0;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            found |= space;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
            found |= nameStart | nameCharacter;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.')
            found |= nameCharacter;
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            found |= allowed;
        if (c >= 0x20 && c != '<' && c != '&')
            found |= plainInValue;
        if (c >= 0x20 && c != '<' && c != '&' && c != '>')
            found |= plainInText;
        classes[std::size_t(c)] = found;
    }
    return classes;
}();

bool isOf(unsigned char c, byteClass wanted) { return byteClasses[c] & wanted; }

// The UTF-16 characters the UTF-8 bytes make: one per byte that starts a character, two for those
// beyond the Basic Multilingual Plane.
qsizetype utf16Length(const char* from, const char* to)
{
    qsizetype units = 0;
    for (const char* at = from; at != to; ++at) {
        const auto c = static_cast<unsigned char>(*at);
        units += ((c & 0xC0) != 0x80) + (c >= 0xF0);
    }
    return units;
}
}  // namespace

bool plainXmlReader::read(const QByteArray& content)
{
    // A byte order mark is left to QXmlStreamReader.
    if (content.startsWith("\xEF\xBB\xBF"))
        return false;
    bytes = content.constData();
    length = content.size();
    at = 0;
    // Room for the texts at once, bounded: they take a part of the file, decoded.
    document.texts.reserve(std::min(length / 2, qsizetype(1) << 24));
    bool isEmpty = false;
    if (!readDeclaration() || !skipMarkupOutsideRoot() || !atText(QLatin1StringView("<")) || !readStartTag(-1, isEmpty))
        return false;
    while (!openElements.empty()) {
        const int parent = openElements.back();
        if (at >= length)
            return false;
        if (bytes[at] != '<') {
            if (!readText(parent))
                return false;
        } else if (atText(QLatin1StringView("</"))) {
            if (!readEndTag())
                return false;
        } else if (atText(QLatin1StringView("<!--"))) {
            if (!readComment(parent))
                return false;
        } else if (!readStartTag(parent, isEmpty)) {
            return false;
        }
    }
    return skipMarkupOutsideRoot() && at == length;
}

bool plainXmlReader::readDeclaration()
{
    if (!atText(QLatin1StringView("<?xml")))
        return true;
    at += 5;
    QLatin1StringView version;
    if (!skipSpace() || !readPseudoAttribute(QLatin1StringView("version"), version) || version != QLatin1StringView("1.0"))
        return false;
    bool spaced = skipSpace();
    if (spaced && atText(QLatin1StringView("encoding"))) {
        QLatin1StringView encoding;
        if (!readPseudoAttribute(QLatin1StringView("encoding"), encoding) ||
            (encoding != QLatin1StringView("UTF-8") && encoding != QLatin1StringView("utf-8")))
            return false;
        spaced = skipSpace();
    }
    if (spaced && atText(QLatin1StringView("standalone"))) {
        QLatin1StringView standalone;
        if (!readPseudoAttribute(QLatin1StringView("standalone"), standalone) ||
            (standalone != QLatin1StringView("yes") && standalone != QLatin1StringView("no")))
            return false;
        skipSpace();
    }
    if (!atText(QLatin1StringView("?>")))
        return false;
    at += 2;
    return true;
}

bool plainXmlReader::readPseudoAttribute(QLatin1StringView name, QLatin1StringView& value)
{
    if (!atText(name))
        return false;
    at += name.size();
    skipSpace();
    if (!atText(QLatin1StringView("=")))
        return false;
    ++at;
    skipSpace();
    if (at >= length || (bytes[at] != '"' && bytes[at] != '\''))
        return false;
    const char quote = bytes[at];
    const qsizetype start = ++at;
    while (at < length && bytes[at] != quote)
        ++at;
    if (at >= length)
        return false;
    value = QLatin1StringView(bytes + start, at - start);
    ++at;
    return true;
}

bool plainXmlReader::skipMarkupOutsideRoot()
{
    for (;;) {
        skipSpace();
        if (!atText(QLatin1StringView("<!--")))
            return true;
        if (!readComment(-1))
            return false;
    }
}

bool plainXmlReader::readStartTag(int parent, bool& isEmpty)
{
    ++at;
    const QLatin1StringView name = readName();
    if (name.isEmpty())
        return false;
    const int element =
        document.appendNode(parent, lightDocument::nodeKind::element, document.nameIndex(name), lightDocument::textSpan());
    if (parent < 0)
        document.root = element;
    const std::size_t firstAttribute = document.attributes.size();
    attributeNameSet names;
    for (;;) {
        const bool spaced = skipSpace();
        if (at >= length)
            return false;
        if (bytes[at] == '>') {
            ++at;
            isEmpty = false;
            break;
        }
        if (atText(QLatin1StringView("/>"))) {
            at += 2;
            isEmpty = true;
            break;
        }
        const QLatin1StringView attributeName = readName();
        if (!spaced || attributeName.isEmpty())
            return false;
        skipSpace();
        if (!atText(QLatin1StringView("=")))
            return false;
        ++at;
        skipSpace();
        lightDocument::textSpan value;
        if (!readAttributeValue(value))
            return false;
        if (!names.addNew(attributeName))
            return false;
        document.attributes.push_back({document.nameIndex(attributeName), value});
    }
    lightDocument::nodeRecord& record = document.nodes[std::size_t(element)];
    record.firstAttribute = int(firstAttribute);
    record.attributeCount = int(document.attributes.size() - firstAttribute);
    if (!isEmpty) {
        openElements.push_back(element);
        openNames.push_back(name);
    }
    return true;
}

bool plainXmlReader::readEndTag()
{
    at += 2;
    if (readName() != openNames.back())
        return false;
    skipSpace();
    if (!atText(QLatin1StringView(">")))
        return false;
    ++at;
    openElements.pop_back();
    openNames.pop_back();
    return true;
}

bool plainXmlReader::readComment(int parent)
{
    at += 4;
    const qsizetype start = at;
    // "--" may only end a comment.
    while (!atText(QLatin1StringView("--"))) {
        if (at >= length || !isOf(byteAt(at), allowed))
            return false;
        ++at;
    }
    if (!atText(QLatin1StringView("-->")))
        return false;
    const qsizetype textStart = document.texts.size();
    // Decoded even where no node keeps it: it must be UTF-8 like the rest.
    if (!appendDecoded(start, at))
        return false;
    if (parent >= 0)
        document.appendNode(parent, lightDocument::nodeKind::comment, -1,
                            {quint32(textStart), quint32(document.texts.size() - textStart)});
    else
        document.texts.truncate(textStart);
    at += 3;
    return true;
}

bool plainXmlReader::readText(int parent)
{
    const qsizetype start = at;
    // Most text is the indentation between elements, which is no node.
    skipSpace();
    if (at < length && bytes[at] == '<')
        return true;
    at = start;
    bool needsDecoding = false;
    while (at < length) {
        // The plain run up to the next byte that needs a look.
        qsizetype end = at;
        while (end < length && isOf(byteAt(end), plainInText))
            ++end;
        at = end;
        if (at >= length)
            break;
        const unsigned char c = byteAt(at);
        if (c == '<')
            break;
        if (c == '&' || c == '\r')
            needsDecoding = true;
        else if (c == '>' && at - start >= 2 && bytes[at - 1] == ']' && bytes[at - 2] == ']')
            return false;
        else if (!isOf(c, allowed))
            return false;
        ++at;
    }
    if (at >= length || (at - start > longestPlainText && utf16Length(bytes + start, bytes + at) > longestPlainText))
        return false;
    QString& texts = document.texts;
    const qsizetype textStart = texts.size();
    if (!needsDecoding) {
        if (!appendDecoded(start, at))
            return false;
    } else {
        const qsizetype end = at;
        at = start;
        qsizetype plainFrom = at;
        while (at < end) {
            const char c = bytes[at];
            if (c != '&' && c != '\r') {
                ++at;
                continue;
            }
            if (!appendDecoded(plainFrom, at))
                return false;
            if (c == '&') {
                if (!readReference())
                    return false;
            } else {
                // A line break written as CR LF or CR alone reads as LF.
                texts.append(u'\n');
                ++at;
                if (at < end && bytes[at] == '\n')
                    ++at;
            }
            plainFrom = at;
        }
        if (!appendDecoded(plainFrom, at))
            return false;
    }
    // Text that is only white space is no node, as in QDomDocument.
    if (QStringView(texts).sliced(textStart).trimmed().isEmpty())
        texts.truncate(textStart);
    else
        document.appendNode(parent, lightDocument::nodeKind::text, -1,
                            {quint32(textStart), quint32(texts.size() - textStart)});
    return true;
}

bool plainXmlReader::readAttributeValue(lightDocument::textSpan& value)
{
    if (at >= length || (bytes[at] != '"' && bytes[at] != '\''))
        return false;
    const char quote = bytes[at];
    ++at;
    QString& texts = document.texts;
    const qsizetype textStart = texts.size();
    qsizetype plainFrom = at;
    for (;;) {
        // The plain run up to the next byte that needs a look.
        qsizetype end = at;
        while (end < length && bytes[end] != quote && isOf(byteAt(end), plainInValue))
            ++end;
        at = end;
        if (at >= length)
            return false;
        const unsigned char c = byteAt(at);
        if (c == quote) {
            if (!appendDecoded(plainFrom, at))
                return false;
            value = {quint32(textStart), quint32(texts.size() - textStart)};
            ++at;
            return true;
        }
        if (c == '<' || !isOf(c, allowed))
            return false;
        if (!appendDecoded(plainFrom, at))
            return false;
        if (c == '&') {
            if (!readReference())
                return false;
        } else {
            // Tabs and line breaks read as one space each; CR LF is one line break.
            texts.append(u' ');
            ++at;
            if (c == '\r' && at < length && bytes[at] == '\n')
                ++at;
        }
        plainFrom = at;
    }
}

bool plainXmlReader::readReference()
{
    static const struct {
        QLatin1StringView reference;
        char16_t character;
    } predefined[] = {{QLatin1StringView("&lt;"), u'<'},
                      {QLatin1StringView("&gt;"), u'>'},
                      {QLatin1StringView("&amp;"), u'&'},
                      {QLatin1StringView("&quot;"), u'"'},
                      {QLatin1StringView("&apos;"), u'\''}};
    for (const auto& entity : predefined) {
        if (atText(entity.reference)) {
            document.texts.append(entity.character);
            at += entity.reference.size();
            return true;
        }
    }
    return false;
}

bool plainXmlReader::appendDecoded(qsizetype from, qsizetype to)
{
    const qsizetype count = to - from;
    if (count == 0)
        return true;
    QString& texts = document.texts;
    const qsizetype start = texts.size();
    // UTF-8 never makes more UTF-16 characters than it has bytes.
    texts.resize(start + count);
    QChar* const first = texts.data() + start;
    // Mostly the bytes are ASCII, each its character: widened in place, without the decoder.
    unsigned char any = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const unsigned char c = byteAt(from + i);
        any |= c;
        first[i] = QChar(char16_t(c));
    }
    if (any < 0x80)
        return true;
    const QChar* const end = decoder.appendToBuffer(first, QByteArrayView(bytes + from, count));
    const qsizetype written = end - first;
    texts.resize(start + written);
    if (decoder.hasError())
        return false;
    // Fewer characters than bytes: some are beyond ASCII, where U+FFFE and U+FFFF may hide.
    return written == count || std::none_of(first, first + written, [](QChar c) { return c.unicode() >= 0xFFFE; });
}

QLatin1StringView plainXmlReader::readName()
{
    const qsizetype start = at;
    if (at >= length || !isOf(byteAt(at), nameStart))
        return {};
    qsizetype end = start + 1;
    while (end < length && isOf(byteAt(end), nameCharacter))
        ++end;
    at = end;
    return QLatin1StringView(bytes + start, end - start);
}

bool plainXmlReader::skipSpace()
{
    const qsizetype start = at;
    qsizetype end = start;
    while (end < length && isOf(byteAt(end), space))
        ++end;
    at = end;
    return end > start;
}

bool plainXmlReader::atText(QLatin1StringView literal) const
{
    return length - at >= literal.size() && std::equal(literal.begin(), literal.end(), bytes + at);
}
