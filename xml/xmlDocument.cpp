#include "xml/xmlDocument.h"

#include "xml/xmlNode.h"
#include "xml/xmlReader.h"

#include <algorithm>
#include <cstring>

namespace {
// The UTF-16 characters of UTF-8 bytes: one per byte that starts a character, two for those beyond
// the Basic Multilingual Plane.
qsizetype utf16Length(QByteArrayView bytes)
{
    qsizetype length = bytes.size();
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    // Eight bytes at a time while they are ASCII, as indentation and most names are.
    while (end - at >= 8) {
        quint64 word;
        std::memcpy(&word, at, sizeof word);
        if (word & 0x8080808080808080u)
            break;
        at += 8;
    }
    for (; at < end; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte >= 0x80)
            length += int(byte >= 0xF0) - int((byte & 0xC0) == 0x80);
    }
    return length;
}

// A move through the text from one offset to another, as LF and CR LF end lines.
struct lineMove {
    int lines = 0;             // lines moved on (negative: back)
    qsizetype lineStart = -1;  // moving on, where the last line ended on the way starts; else -1
};

inline lineMove movedLines(QByteArrayView text, qsizetype from, qsizetype to)
{
    lineMove move;
    if (to < from) {
        const QByteArrayView between = text.sliced(to, from - to);
        move.lines = -int(std::count(between.begin(), between.end(), '\n'));
        return move;
    }
    // memchr leaps from line to line.
    const char* const end = text.data() + to;
    for (const char* at = text.data() + from; at < end;) {
        const void* newline = std::memchr(at, '\n', std::size_t(end - at));
        if (!newline)
            break;
        ++move.lines;
        at = static_cast<const char*>(newline) + 1;
        move.lineStart = at - text.data();
    }
    return move;
}
}  // namespace

xmlDocument::xmlDocument() = default;

bool xmlDocument::read(QByteArray file)
{
    // The texts kept never hold more characters than the file has bytes.
    constexpr qsizetype largestFile = (qsizetype(1) << 31) - 1;
    if (file.size() >= largestFile) {
        fault = QStringLiteral("The file is 2 GB or larger.");
        return false;
    }
    source = utf8TextOf(file);
    file = QByteArray();
    const QByteArrayView text = QByteArrayView(source.bytes).sliced(source.start, source.end - source.start);
    // Room for the nodes and attributes at once, as a description has them: about one of each for
    // every few dozen bytes. That spares a large description the copies of arrays grown step by
    // step, without a pass over the file to count them; room left unused is never touched, and a
    // denser file grows its arrays as usual. Bounded, as a file of nothing but a comment needs none.
    constexpr qsizetype bytesPerNode = 32;
    constexpr qsizetype mostReserved = qsizetype(1) << 20;
    const auto room = std::size_t(std::min(text.size() / bytesPerNode, mostReserved));
    nodes.reserve(room);
    attributes.reserve(room);
    // Room for the texts at once, bounded: they take a part of the file, decoded.
    texts.reserve(std::min(text.size() / 2, qsizetype(1) << 24));
    xmlBuilder& builder = *this;
    const xmlFault found = xmlReader(builder).read(text);
    // A file that breaks off leaves elements open: each holds what was read after it.
    while (!openElements.empty())
        closeElement();
    fault = found.message;
    faultOffset = source.start + found.offset;
    // A text cut short by what could not be decoded ends there, not where the reader stopped.
    if (!source.error.isEmpty() && (fault.isEmpty() || faultOffset >= source.end)) {
        fault = source.error;
        faultOffset = source.errorOffset;
    }
    return fault.isEmpty();
}

void xmlDocument::startElement(int name, qsizetype offset, const attribute* given, std::size_t count)
{
    const int first = int(attributes.size());
    for (std::size_t i = 0; i < count; ++i)
        attributes.push_back({given[i].name, kept(given[i].value)});
    const int element = appendNode(nodeKind::element, name, {quint32(first), quint32(count)}, offset);
    if (openElements.empty())
        root = element;
    openElements.push_back({element, -1});
}

void xmlDocument::endElement() { closeElement(); }

void xmlDocument::closeElement()
{
    nodes[std::size_t(openElements.back().index)].end = int(nodes.size());
    openElements.pop_back();
}

void xmlDocument::text(textKind kind, span text, qsizetype offset)
{
    const nodeKind stored = kind == textKind::text  ? nodeKind::text
                            : kind == textKind::cdata ? nodeKind::cdata
                                                      : nodeKind::comment;
    appendNode(stored, -1, kept(text), offset);
}

void xmlDocument::processingInstruction(int target, span data, qsizetype offset)
{
    appendNode(nodeKind::processingInstruction, target, kept(data), offset);
}

int xmlDocument::appendNode(nodeKind kind, int name, textSpan value, qsizetype offset)
{
    const int index = int(nodes.size());
    nodeRecord node;
    node.kind = kind;
    node.name = name;
    node.end = index + 1;
    node.value = value;
    node.offset = quint32(source.start + offset);
    nodes.push_back(node);
    if (!openElements.empty()) {
        openElement& parent = openElements.back();
        if (parent.lastChild >= 0)
            nodes[std::size_t(parent.lastChild)].lastSibling = false;
        parent.lastChild = index;
    }
    return index;
}

xmlDocument::nameKey xmlDocument::keyOf(QStringView name) const
{
    const int index = nameTable.find(name.toUtf8());
    return index < 0 ? nameKey() : nameKey{index};
}

xmlNode xmlDocument::documentElement() const { return root < 0 ? xmlNode() : xmlNode(this, root); }

xmlPosition xmlDocument::positionOf(qsizetype offset, positionCursor& from) const
{
    const QByteArrayView text = QByteArrayView(source.bytes).sliced(source.start);
    const qsizetype at = std::clamp(offset - source.start, qsizetype(0), text.size());
    if (endsLinesInCarriageReturns(text))
        return positionCountingEveryLineEnd(text, at, from);
    const lineMove move = movedLines(text, from.at, at);
    from.line += move.lines;
    if (at >= from.at) {
        from.column = move.lineStart >= 0 ? 1 + int(utf16Length(text.sliced(move.lineStart, at - move.lineStart)))
                                          : from.column + int(utf16Length(text.sliced(from.at, at - from.at)));
    } else if (move.lines == 0) {
        from.column -= int(utf16Length(text.sliced(at, from.at - at)));
    } else {
        const qsizetype start = at == 0 ? 0 : text.lastIndexOf('\n', at - 1) + 1;
        from.column = 1 + int(utf16Length(text.sliced(start, at - start)));
    }
    from.at = at;
    return {from.line, from.column};
}

int xmlDocument::lineOf(qsizetype offset) const
{
    const QByteArrayView text = QByteArrayView(source.bytes).sliced(source.start);
    const qsizetype at = std::clamp(offset - source.start, qsizetype(0), text.size());
    if (endsLinesInCarriageReturns(text))
        return positionCountingEveryLineEnd(text, at, lines).line;
    lines.line += movedLines(text, lines.at, at).lines;
    lines.at = at;
    return lines.line;
}

bool xmlDocument::hasLoneCarriageReturn(QByteArrayView text)
{
    for (qsizetype at = text.indexOf('\r'); at >= 0; at = text.indexOf('\r', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != '\n')
            return true;
    }
    return false;
}

xmlPosition xmlDocument::positionCountingEveryLineEnd(QByteArrayView text, qsizetype at, positionCursor& cursor)
{
    if (at < cursor.at)
        cursor = positionCursor();
    qsizetype lineStart = -1;
    for (qsizetype i = cursor.at; i < at; ++i) {
        const char c = text[i];
        // CR LF ends its line at the LF.
        if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++cursor.line;
            lineStart = i + 1;
        }
    }
    cursor.column = lineStart >= 0 ? 1 + int(utf16Length(text.sliced(lineStart, at - lineStart)))
                                   : cursor.column + int(utf16Length(text.sliced(cursor.at, at - cursor.at)));
    cursor.at = at;
    return {cursor.line, cursor.column};
}
