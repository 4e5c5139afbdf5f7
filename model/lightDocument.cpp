#include "model/lightDocument.h"

#include "model/lightNode.h"
#include "model/plainXmlReader.h"
#include "model/xmlReadLimits.h"

#include <QXmlStreamReader>

#include <cstring>

namespace {
// QDomDocument leaves out text that is only white space, written or referenced, but keeps every
// CDATA section that is not reported as white space.
bool keptAsNode(const QXmlStreamReader& reader)
{
    return !reader.isWhitespace() && (reader.isCDATA() || !reader.text().trimmed().isEmpty());
}

// The number of bytes before the first that does not belong to a well-formed UTF-8 character
// (an overlong form, a surrogate, past U+10FFFF, a cut sequence); the size when all do.
qsizetype validUtf8Length(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    while (at < size) {
        const unsigned char lead = data[at];
        int following = 0;
        unsigned char lowest = 0x80;
        unsigned char highest = 0xbf;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if (lead >= 0xc2 && lead <= 0xdf) {
            following = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            following = 2;
            lowest = lead == 0xe0 ? 0xa0 : 0x80;
            highest = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            following = 3;
            lowest = lead == 0xf0 ? 0x90 : 0x80;
            highest = lead == 0xf4 ? 0x8f : 0xbf;
        } else {
            return at;
        }
        if (size - at <= following || data[at + 1] < lowest || data[at + 1] > highest)
            return at;
        for (int next = 2; next <= following; ++next) {
            if (data[at + next] < 0x80 || data[at + next] > 0xbf)
                return at;
        }
        at += following + 1;
    }
    return size;
}
}  // namespace

lightDocument::lightDocument() { recentNames.fill(-1); }

lightDocument::outcome lightDocument::read(const QByteArray& bytes)
{
    // The texts kept never hold more characters than the file has bytes.
    constexpr qsizetype largestFile = (qsizetype(1) << 31) - 1;
    if (bytes.size() >= largestFile)
        return outcome::unsupported;
    // Every node but a text starts with '<' and every attribute has its '=': room for them at once
    // spares a large description the copies of arrays grown step by step, and their fresh pages.
    // Bounded, so that a file of nothing but '<' in a comment reserves no more than a large description needs.
    const auto roomFor = [&bytes](char mark) {
        constexpr std::size_t mostReserved = std::size_t(1) << 20;
        // memchr leaps over the bytes between marks, which a loop comparing each byte does not.
        std::size_t found = 0;
        const char* at = bytes.constData();
        const char* const end = at + bytes.size();
        while (found < mostReserved && (at = static_cast<const char*>(std::memchr(at, mark, std::size_t(end - at))))) {
            ++found;
            ++at;
        }
        return found;
    };
    nodes.reserve(roomFor('<'));
    attributes.reserve(roomFor('='));
    if (plainXmlReader(*this).read(bytes))
        return outcome::wellFormed;
    *this = lightDocument();
    // QXmlStreamReader compares each attribute of a tag with every other one.
    if (lineWithTooManyAttributes(bytes) > 0)
        return outcome::unsupported;
    const outcome whole = readWithStreamReader(bytes);
    // The stream reader decodes ahead of what it parses: a byte that is not UTF-8 stops it before
    // the elements in front of it. Those are read from the bytes before that byte. A file in
    // another encoding reads further whole, and keeps that reading.
    const qsizetype valid = whole == outcome::damaged ? validUtf8Length(bytes) : bytes.size();
    if (valid == bytes.size())
        return whole;
    lightDocument beforeDamage;
    beforeDamage.readWithStreamReader(bytes.left(valid));
    if (beforeDamage.nodes.size() > nodes.size())
        *this = std::move(beforeDamage);
    return outcome::damaged;
}

lightDocument::outcome lightDocument::readWithStreamReader(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    std::vector<int> openElements;
    while (!reader.atEnd()) {
        const int parent = openElements.empty() ? -1 : openElements.back();
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            readElement(reader, parent);
            openElements.push_back(int(nodes.size()) - 1);
            break;
        case QXmlStreamReader::EndElement:
            openElements.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (parent >= 0 && keptAsNode(reader))
                appendNode(parent, reader.isCDATA() ? nodeKind::cdata : nodeKind::text, -1, keepText(reader.text()));
            break;
        case QXmlStreamReader::Comment:
            if (parent >= 0)
                appendNode(parent, nodeKind::comment, -1, keepText(reader.text()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (parent >= 0)
                appendNode(parent, nodeKind::processingInstruction, nameIndex(reader.processingInstructionTarget()),
                           keepText(reader.processingInstructionData()));
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return outcome::unsupported;
        case QXmlStreamReader::NoToken:
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::EndDocument:
            break;
        }
    }
    return reader.hasError() ? outcome::damaged : outcome::wellFormed;
}

void lightDocument::readElement(const QXmlStreamReader& reader, int parent)
{
    const int element = appendNode(parent, nodeKind::element, nameIndex(reader.qualifiedName()), textSpan());
    if (parent < 0)
        root = element;
    const QXmlStreamAttributes read = reader.attributes();
    nodeRecord& record = nodes[std::size_t(element)];
    record.firstAttribute = int(attributes.size());
    record.attributeCount = int(read.size());
    for (const QXmlStreamAttribute& attribute : read)
        attributes.push_back({nameIndex(attribute.qualifiedName()), keepText(attribute.value())});
}

int lightDocument::appendNode(int parent, nodeKind kind, int name, textSpan value)
{
    const int index = int(nodes.size());
    nodeRecord node;
    node.kind = kind;
    node.name = name;
    node.value = value;
    nodes.push_back(node);
    if (parent >= 0) {
        nodeRecord& parentRecord = nodes[std::size_t(parent)];
        if (parentRecord.lastChild < 0)
            parentRecord.firstChild = index;
        else
            nodes[std::size_t(parentRecord.lastChild)].nextSibling = index;
        parentRecord.lastChild = index;
    }
    return index;
}

template <typename nameView>
int lightDocument::nameIndex(nameView name)
{
    std::size_t slot = 0;
    if (!name.isEmpty())
        slot = (std::size_t(name.size()) * 31 + name.front().unicode() * 7 + name.back().unicode()) % recentNames.size();
    int& known = recentNames[slot];
    if (known < 0 || !hasName(known, name)) {
        known = int(nameTable.size());
        nameTable.push_back(name.toString());
    }
    return known;
}

template int lightDocument::nameIndex(QStringView);
template int lightDocument::nameIndex(QLatin1StringView);

lightDocument::textSpan lightDocument::keepText(QStringView text)
{
    const textSpan span{quint32(texts.size()), quint32(text.size())};
    texts.append(text);
    return span;
}

QStringView lightDocument::view(const textSpan& span) const
{
    // constData() is never null, so that an empty value reads as an empty text, not a null one.
    return QStringView(texts.constData() + span.start, qsizetype(span.length));
}

lightNode lightDocument::documentElement() const { return root < 0 ? lightNode() : lightNode(this, root); }
