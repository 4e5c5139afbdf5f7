#include "model/lightDocument.h"

#include "model/lightNode.h"
#include "model/plainXmlReader.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {
// QDomDocument leaves out text that is only white space, written or referenced, but keeps every
// CDATA section that is not reported as white space.
bool keptAsNode(const QXmlStreamReader& reader)
{
    return !reader.isWhitespace() && (reader.isCDATA() || !reader.text().trimmed().isEmpty());
}
}  // namespace

lightDocument::outcome lightDocument::read(const QByteArray& bytes)
{
    // Every node but a text starts with '<' and every attribute has its '=': room for them at once
    // spares a large description the copies of arrays grown step by step, and their fresh pages.
    // Bounded, so that a file of nothing but '<' in a comment reserves no more than a large description needs.
    const auto roomFor = [&bytes](char mark) {
        constexpr qsizetype mostReserved = qsizetype(1) << 20;
        return std::size_t(std::min(mostReserved, qsizetype(std::count(bytes.begin(), bytes.end(), mark))));
    };
    nodes.reserve(roomFor('<'));
    attributes.reserve(roomFor('='));
    if (plainXmlReader(*this).read(bytes))
        return outcome::wellFormed;
    *this = lightDocument();
    return readWithStreamReader(bytes);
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
                appendNode(parent, reader.isCDATA() ? nodeKind::cdata : nodeKind::text, QString(),
                           reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            if (parent >= 0)
                appendNode(parent, nodeKind::comment, QString(), reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (parent >= 0)
                appendNode(parent, nodeKind::processingInstruction, reader.processingInstructionTarget().toString(),
                           reader.processingInstructionData().toString());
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
    const int element = appendNode(parent, nodeKind::element, sharedName(reader.qualifiedName()), QString());
    if (parent < 0)
        root = element;
    const QXmlStreamAttributes read = reader.attributes();
    nodeRecord& record = nodes[std::size_t(element)];
    record.firstAttribute = int(attributes.size());
    record.attributeCount = int(read.size());
    for (const QXmlStreamAttribute& attribute : read)
        attributes.emplace_back(sharedName(attribute.qualifiedName()), attribute.value().toString());
}

int lightDocument::appendNode(int parent, nodeKind kind, QString name, QString value)
{
    const int index = int(nodes.size());
    nodeRecord node;
    node.kind = kind;
    node.name = std::move(name);
    node.value = std::move(value);
    nodes.push_back(std::move(node));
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

QString lightDocument::sharedName(QStringView name)
{
    if (name.isEmpty())
        return name.toString();
    const std::size_t slot =
        (std::size_t(name.size()) * 31 + name.front().unicode() * 7 + name.back().unicode()) % names.size();
    QString& known = names[slot];
    if (known != name)
        known = name.toString();
    return known;
}

lightNode lightDocument::documentElement() const { return root < 0 ? lightNode() : lightNode(this, root); }
