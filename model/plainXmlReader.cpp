#include "model/plainXmlReader.h"

#include "model/lightDocument.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {
// A longer text goes to QXmlStreamReader, which might hand it over in several pieces.
constexpr qsizetype longestPlainText = 4096;

// What an ASCII character is to the reader, looked up at once in the loops that read character by
// character; every other character is no space and no name character, and plain unless U+FFFE or U+FFFF.
enum characterClass : unsigned char {
    space = 1,
    nameStart = 2,
    nameCharacter = 4,
    plainInValue = 8,  // taken as it is in an attribute value, whatever the quote
    plainInText = 16,  // taken as it is in text
};

constexpr std::array<unsigned char, 128> asciiClasses = [] {
    std::array<unsigned char, 128> classes{};
    for (char16_t c = 0; c < 128; ++c) {
        unsigned char found = 0;
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            found |= space;
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_')
            found |= nameStart | nameCharacter;
        if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.')
            found |= nameCharacter;
        if (c >= 0x20 && c != u'<' && c != u'&')
            found |= plainInValue;
        if (c >= 0x20 && c != u'<' && c != u'&' && c != u'>')
            found |= plainInText;
        classes[c] = found;
    }
    return classes;
}();

bool isOf(char16_t c, characterClass wanted)
{
    if (c < 128)
        return asciiClasses[c] & wanted;
    return (wanted == plainInValue || wanted == plainInText) && c < 0xFFFE;
}

bool isSpace(char16_t c) { return isOf(c, space); }

// A character XML allows in text and attribute values; U+FFFE and U+FFFF are not.
bool isAllowed(char16_t c) { return c >= 0x20 ? c < 0xFFFE : (c == u'\t' || c == u'\n' || c == u'\r'); }

bool isNameStart(char16_t c) { return isOf(c, nameStart); }

bool isNameChar(char16_t c) { return isOf(c, nameCharacter); }
}  // namespace

bool plainXmlReader::read(const QByteArray& bytes)
{
    // A byte order mark is left to QXmlStreamReader.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    QStringDecoder decoder(QStringConverter::Utf8);
    text = decoder(bytes);
    if (decoder.hasError())
        return false;
    chars = reinterpret_cast<const char16_t*>(text.constData());
    length = text.size();
    at = 0;
    bool isEmpty = false;
    if (!readDeclaration() || !skipMarkupOutsideRoot() || !atText(u"<") || !readStartTag(-1, isEmpty))
        return false;
    while (!openElements.empty()) {
        const int parent = openElements.back();
        if (at >= length)
            return false;
        if (chars[at] != u'<') {
            if (!readText(parent))
                return false;
        } else if (atText(u"</")) {
            if (!readEndTag())
                return false;
        } else if (atText(u"<!--")) {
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
    if (!atText(u"<?xml"))
        return true;
    at += 5;
    QStringView version;
    if (!skipSpace() || !readPseudoAttribute(u"version", version) || version != u"1.0")
        return false;
    bool spaced = skipSpace();
    if (spaced && atText(u"encoding")) {
        QStringView encoding;
        if (!readPseudoAttribute(u"encoding", encoding) || (encoding != u"UTF-8" && encoding != u"utf-8"))
            return false;
        spaced = skipSpace();
    }
    if (spaced && atText(u"standalone")) {
        QStringView standalone;
        if (!readPseudoAttribute(u"standalone", standalone) || (standalone != u"yes" && standalone != u"no"))
            return false;
        skipSpace();
    }
    if (!atText(u"?>"))
        return false;
    at += 2;
    return true;
}

bool plainXmlReader::readPseudoAttribute(QStringView name, QStringView& value)
{
    if (!atText(name))
        return false;
    at += name.size();
    skipSpace();
    if (!atText(u"="))
        return false;
    ++at;
    skipSpace();
    if (at >= length || (chars[at] != u'"' && chars[at] != u'\''))
        return false;
    const char16_t quote = chars[at];
    const qsizetype start = ++at;
    while (at < length && chars[at] != quote)
        ++at;
    if (at >= length)
        return false;
    value = QStringView(chars, length).sliced(start, at - start);
    ++at;
    return true;
}

bool plainXmlReader::skipMarkupOutsideRoot()
{
    for (;;) {
        skipSpace();
        if (!atText(u"<!--"))
            return true;
        if (!readComment(-1))
            return false;
    }
}

bool plainXmlReader::readStartTag(int parent, bool& isEmpty)
{
    ++at;
    const QStringView name = readName();
    if (name.isEmpty())
        return false;
    const int element =
        document.appendNode(parent, lightDocument::nodeKind::element, document.nameIndex(name), lightDocument::textSpan());
    if (parent < 0)
        document.root = element;
    const std::size_t firstAttribute = document.attributes.size();
    for (;;) {
        const bool spaced = skipSpace();
        if (at >= length)
            return false;
        if (chars[at] == u'>') {
            ++at;
            isEmpty = false;
            break;
        }
        if (atText(u"/>")) {
            at += 2;
            isEmpty = true;
            break;
        }
        const QStringView attributeName = readName();
        if (!spaced || attributeName.isEmpty())
            return false;
        skipSpace();
        if (!atText(u"="))
            return false;
        ++at;
        skipSpace();
        lightDocument::textSpan value;
        if (!readAttributeValue(value))
            return false;
        for (std::size_t other = firstAttribute; other < document.attributes.size(); ++other) {
            if (document.hasName(document.attributes[other].name, attributeName))
                return false;
        }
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
    if (!atText(u">"))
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
    while (!atText(u"--")) {
        if (at >= length || !isAllowed(chars[at]))
            return false;
        ++at;
    }
    if (!atText(u"-->"))
        return false;
    if (parent >= 0)
        document.appendNode(parent, lightDocument::nodeKind::comment, -1, {start, at - start, false});
    at += 3;
    return true;
}

bool plainXmlReader::readText(int parent)
{
    const qsizetype start = at;
    // Most text is the indentation between elements, which is no node.
    skipSpace();
    if (at < length && chars[at] == u'<')
        return true;
    at = start;
    bool needsDecoding = false;
    while (at < length) {
        // The plain run up to the next character that needs a look.
        qsizetype end = at;
        while (end < length && isOf(chars[end], plainInText))
            ++end;
        at = end;
        if (at >= length)
            break;
        const char16_t c = chars[at];
        if (c == u'<')
            break;
        if (c == u'&' || c == u'\r')
            needsDecoding = true;
        else if (c == u'>' && at - start >= 2 && chars[at - 1] == u']' && chars[at - 2] == u']')
            return false;
        else if (!isAllowed(c))
            return false;
        ++at;
    }
    if (at >= length || at - start > longestPlainText)
        return false;
    if (!needsDecoding) {
        // Text that is only white space is no node, as in QDomDocument.
        if (!QStringView(chars, length).sliced(start, at - start).trimmed().isEmpty())
            document.appendNode(parent, lightDocument::nodeKind::text, -1, {start, at - start, false});
        return true;
    }
    QString& value = document.decoded;
    const qsizetype valueStart = value.size();
    const qsizetype end = at;
    at = start;
    qsizetype plainFrom = at;
    while (at < end) {
        const char16_t c = chars[at];
        if (c != u'&' && c != u'\r') {
            ++at;
            continue;
        }
        value.append(QStringView(chars, length).sliced(plainFrom, at - plainFrom));
        if (c == u'&') {
            if (!readReference(value))
                return false;
        } else {
            // A line break written as CR LF or CR alone reads as LF.
            value.append(u'\n');
            ++at;
            if (at < end && chars[at] == u'\n')
                ++at;
        }
        plainFrom = at;
    }
    value.append(QStringView(chars, length).sliced(plainFrom, at - plainFrom));
    if (QStringView(value).sliced(valueStart).trimmed().isEmpty())
        value.truncate(valueStart);
    else
        document.appendNode(parent, lightDocument::nodeKind::text, -1, {valueStart, value.size() - valueStart, true});
    return true;
}

bool plainXmlReader::readAttributeValue(lightDocument::textSpan& value)
{
    if (at >= length || (chars[at] != u'"' && chars[at] != u'\''))
        return false;
    const char16_t quote = chars[at];
    const qsizetype start = ++at;
    QString& decoded = document.decoded;
    const qsizetype decodedStart = decoded.size();
    qsizetype plainFrom = at;
    for (;;) {
        // The plain run up to the next character that needs a look.
        qsizetype end = at;
        while (end < length && chars[end] != quote && isOf(chars[end], plainInValue))
            ++end;
        at = end;
        if (at >= length)
            return false;
        const char16_t c = chars[at];
        if (c == quote) {
            if (plainFrom == start) {
                value = {start, at - start, false};
            } else {
                decoded.append(QStringView(chars, length).sliced(plainFrom, at - plainFrom));
                value = {decodedStart, decoded.size() - decodedStart, true};
            }
            ++at;
            return true;
        }
        if (c == u'<' || !isAllowed(c))
            return false;
        if (c != u'&' && (c == u' ' || !isSpace(c))) {
            ++at;
            continue;
        }
        decoded.append(QStringView(chars, length).sliced(plainFrom, at - plainFrom));
        if (c == u'&') {
            if (!readReference(decoded))
                return false;
        } else {
            // Tabs and line breaks read as one space each; CR LF is one line break.
            decoded.append(u' ');
            ++at;
            if (c == u'\r' && at < length && chars[at] == u'\n')
                ++at;
        }
        plainFrom = at;
    }
}

bool plainXmlReader::readReference(QString& value)
{
    static const struct {
        QStringView reference;
        char16_t character;
    } predefined[] = {{u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&amp;", u'&'}, {u"&quot;", u'"'}, {u"&apos;", u'\''}};
    for (const auto& entity : predefined) {
        if (atText(entity.reference)) {
            value.append(entity.character);
            at += entity.reference.size();
            return true;
        }
    }
    return false;
}

QStringView plainXmlReader::readName()
{
    const qsizetype start = at;
    if (at >= length || !isNameStart(chars[at]))
        return {};
    qsizetype end = start + 1;
    while (end < length && isNameChar(chars[end]))
        ++end;
    at = end;
    return QStringView(chars + start, end - start);
}

bool plainXmlReader::skipSpace()
{
    const qsizetype start = at;
    qsizetype end = start;
    while (end < length && isSpace(chars[end]))
        ++end;
    at = end;
    return end > start;
}

bool plainXmlReader::atText(QStringView literal) const
{
    return length - at >= literal.size() && std::equal(literal.begin(), literal.end(), chars + at);
}
