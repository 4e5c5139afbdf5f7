#include "model/plainXmlReader.h"

#include "model/lightDocument.h"

#include <QStringDecoder>

namespace {
// A longer text goes to QXmlStreamReader, which might hand it over in several pieces.
constexpr qsizetype longestPlainText = 4096;

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// A character XML allows in text and attribute values; U+FFFE and U+FFFF are not.
bool isAllowed(char16_t c) { return c >= 0x20 ? c < 0xFFFE : (c == u'\t' || c == u'\n' || c == u'\r'); }

bool isNameStart(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }

bool isNameChar(char16_t c) { return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'; }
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
    at = 0;
    bool isEmpty = false;
    if (!readDeclaration() || !skipMarkupOutsideRoot() || !atText(u"<") || !readStartTag(-1, isEmpty))
        return false;
    while (!openElements.empty()) {
        const int parent = openElements.back();
        if (at >= text.size())
            return false;
        if (text.at(at) != u'<') {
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
    return skipMarkupOutsideRoot() && at == text.size();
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
    if (at >= text.size() || (text.at(at) != u'"' && text.at(at) != u'\''))
        return false;
    const char16_t quote = text.at(at).unicode();
    const qsizetype start = ++at;
    while (at < text.size() && text.at(at) != quote)
        ++at;
    if (at >= text.size())
        return false;
    value = QStringView(text).sliced(start, at - start);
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
        if (at >= text.size())
            return false;
        if (text.at(at) == u'>') {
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
            if (document.nameTable[std::size_t(document.attributes[other].name)] == attributeName)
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
        if (at >= text.size() || !isAllowed(text.at(at).unicode()))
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
    if (at < text.size() && text.at(at) == u'<')
        return true;
    at = start;
    bool needsDecoding = false;
    while (at < text.size()) {
        const char16_t c = text.at(at).unicode();
        if (c == u'<')
            break;
        if (c == u'&' || c == u'\r')
            needsDecoding = true;
        else if (c == u'>' && at - start >= 2 && text.at(at - 1) == u']' && text.at(at - 2) == u']')
            return false;
        else if (!isAllowed(c))
            return false;
        ++at;
    }
    if (at >= text.size() || at - start > longestPlainText)
        return false;
    if (!needsDecoding) {
        // Text that is only white space is no node, as in QDomDocument.
        if (!QStringView(text).sliced(start, at - start).trimmed().isEmpty())
            document.appendNode(parent, lightDocument::nodeKind::text, -1, {start, at - start, false});
        return true;
    }
    QString& value = document.decoded;
    const qsizetype valueStart = value.size();
    const qsizetype end = at;
    at = start;
    qsizetype plainFrom = at;
    while (at < end) {
        const char16_t c = text.at(at).unicode();
        if (c != u'&' && c != u'\r') {
            ++at;
            continue;
        }
        value.append(QStringView(text).sliced(plainFrom, at - plainFrom));
        if (c == u'&') {
            if (!readReference(value))
                return false;
        } else {
            // A line break written as CR LF or CR alone reads as LF.
            value.append(u'\n');
            ++at;
            if (at < end && text.at(at) == u'\n')
                ++at;
        }
        plainFrom = at;
    }
    value.append(QStringView(text).sliced(plainFrom, at - plainFrom));
    if (QStringView(value).sliced(valueStart).trimmed().isEmpty())
        value.truncate(valueStart);
    else
        document.appendNode(parent, lightDocument::nodeKind::text, -1, {valueStart, value.size() - valueStart, true});
    return true;
}

bool plainXmlReader::readAttributeValue(lightDocument::textSpan& value)
{
    if (at >= text.size() || (text.at(at) != u'"' && text.at(at) != u'\''))
        return false;
    const char16_t quote = text.at(at).unicode();
    const qsizetype start = ++at;
    QString& decoded = document.decoded;
    const qsizetype decodedStart = decoded.size();
    qsizetype plainFrom = at;
    for (;;) {
        if (at >= text.size())
            return false;
        const char16_t c = text.at(at).unicode();
        if (c == quote) {
            if (plainFrom == start) {
                value = {start, at - start, false};
            } else {
                decoded.append(QStringView(text).sliced(plainFrom, at - plainFrom));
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
        decoded.append(QStringView(text).sliced(plainFrom, at - plainFrom));
        if (c == u'&') {
            if (!readReference(decoded))
                return false;
        } else {
            // Tabs and line breaks read as one space each; CR LF is one line break.
            decoded.append(u' ');
            ++at;
            if (c == u'\r' && at < text.size() && text.at(at) == u'\n')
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
    if (at >= text.size() || !isNameStart(text.at(at).unicode()))
        return {};
    while (at < text.size() && isNameChar(text.at(at).unicode()))
        ++at;
    return QStringView(text).sliced(start, at - start);
}

bool plainXmlReader::skipSpace()
{
    const qsizetype start = at;
    while (at < text.size() && isSpace(text.at(at).unicode()))
        ++at;
    return at > start;
}

bool plainXmlReader::atText(QStringView literal) const
{
    if (text.size() - at < literal.size())
        return false;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (text.at(at + i) != literal.at(i))
            return false;
    }
    return true;
}
