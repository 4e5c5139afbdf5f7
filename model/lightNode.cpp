/*
 * Answers questions about one node by reading its record in the lightDocument, which the node
 * refers to by pointer and index. Links between records are indexes too, and a negative one means
 * there is none. A step that leads nowhere gives a null node, which answers in turn, so calls can
 * be chained without checks between them. text() tries textPiece() first and lets appendText()
 * join the pieces when that gives a null view.
 */
#include "model/lightNode.h"

lightNode lightNode::firstChild() const
{
    // The null test comes first because record() reads through `document`.
    if (isNull() || record().firstChild < 0)
        return {};
    return {document, record().firstChild};
}

lightNode lightNode::nextSibling() const
{
    if (isNull() || record().nextSibling < 0)
        return {};
    return {document, record().nextSibling};
}

QString lightNode::nodeName() const
{
    if (isNull())
        return {};
    switch (record().kind) {
    case lightDocument::nodeKind::element:
    case lightDocument::nodeKind::processingInstruction:
        return document->nameTable[std::size_t(record().name)];
    case lightDocument::nodeKind::text:
        return QStringLiteral("#text");
    case lightDocument::nodeKind::cdata:
        return QStringLiteral("#cdata-section");
    case lightDocument::nodeKind::comment:
        return QStringLiteral("#comment");
    }
    return {};
}

lightNode lightNode::toElement() const
{
    return !isNull() && record().kind == lightDocument::nodeKind::element ? *this : lightNode();
}

QString lightNode::tagName() const
{
    return toElement().isNull() ? QString() : document->nameTable[std::size_t(record().name)];
}

const lightDocument::attributeRecord* lightNode::findAttribute(const QString& name) const
{
    if (toElement().isNull())
        return nullptr;
    // One element's attributes lie side by side in the shared list: firstAttribute 5 and
    // attributeCount 3 mean entries 5, 6 and 7.
    const auto begin = document->attributes.begin() + record().firstAttribute;
    for (auto attribute = begin; attribute != begin + record().attributeCount; ++attribute) {
        if (document->hasName(attribute->name, QStringView(name)))
            return &*attribute;
    }
    return nullptr;
}

bool lightNode::hasAttribute(const QString& name) const { return findAttribute(name) != nullptr; }

QString lightNode::attribute(const QString& name) const { return attributeView(name).toString(); }

QStringView lightNode::attributeView(const QString& name) const
{
    const lightDocument::attributeRecord* found = findAttribute(name);
    return found ? document->view(found->value) : QStringView();
}

lightNode lightNode::elementFromHere(const QString& name) const
{
    for (lightNode node = *this; !node.isNull(); node = node.nextSibling()) {
        // The kind is tested before the name, since texts and comments carry -1 as their name.
        if (node.record().kind == lightDocument::nodeKind::element &&
            (name.isEmpty() || document->hasName(node.record().name, QStringView(name))))
            return node;
    }
    return {};
}

lightNode lightNode::firstChildElement(const QString& name) const { return firstChild().elementFromHere(name); }

lightNode lightNode::nextSiblingElement(const QString& name) const { return nextSibling().elementFromHere(name); }

QString lightNode::text() const
{
    if (toElement().isNull())
        return {};
    // Mostly an element holds one text and nothing else: that one is made in one go.
    const QStringView piece = textPiece();
    // An empty piece is an answer too; only a null one means joining.
    if (!piece.isNull())
        return piece.toString();
    // Not null, so that an element without text differs from a null node.
    QString text = QStringLiteral("");
    appendText(text);
    return text;
}

QStringView lightNode::textPiece() const
{
    if (toElement().isNull())
        return {};
    const lightNode child = firstChild();
    if (child.isNull())
        return QStringView(u"");
    // An only child has no next sibling; a text followed by a comment has one and gives a null
    // view.
    if (child.nextSibling().isNull() &&
        (child.record().kind == lightDocument::nodeKind::text || child.record().kind == lightDocument::nodeKind::cdata))
        return document->view(child.record().value);
    return {};
}

void lightNode::appendText(QString& text) const
{
    // Both readers append nodes in document order, so the element's descendants are the nodes from
    // the next one to its last descendant: read in one loop, however deep they nest.
    const std::vector<lightDocument::nodeRecord>& nodes = document->nodes;
    // With element 4 holding text 5 and element 6, which holds text 7, this goes 4, 6, 7 and the
    // loop below reads 5 to 7. A childless element leaves `last` at `index`, and nothing is read.
    int last = index;
    while (nodes[std::size_t(last)].lastChild >= 0)
        last = nodes[std::size_t(last)].lastChild;
    for (int at = index + 1; at <= last; ++at) {
        const lightDocument::nodeRecord& node = nodes[std::size_t(at)];
        if (node.kind == lightDocument::nodeKind::text || node.kind == lightDocument::nodeKind::cdata)
            text += document->view(node.value);
    }
}
