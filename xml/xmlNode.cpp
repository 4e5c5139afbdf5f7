/*
 * Answers for one node by reading its record, and those of its attributes and relatives, from the
 * document through an index. Attribute and element lookups come in pairs, one comparing a name's
 * text and one comparing the index in a nameKey. Element searches walk from sibling to sibling,
 * and text is either viewed in place or joined from the descendants. A null node has no record, so
 * each path checks for null before it reads one.
 */
#include "xml/xmlNode.h"

QString xmlNode::nodeName() const
{
    if (isNull())
        return {};
    switch (record().kind) {
    case xmlDocument::nodeKind::element:
    case xmlDocument::nodeKind::processingInstruction:
        return document->nameAt(record().name);
    case xmlDocument::nodeKind::text:
        return QStringLiteral("#text");
    case xmlDocument::nodeKind::cdata:
        return QStringLiteral("#cdata-section");
    case xmlDocument::nodeKind::comment:
        return QStringLiteral("#comment");
    }
    return {};
}

// toElement() is null for a null node too, so the record is read only for an element.
QString xmlNode::tagName() const { return toElement().isNull() ? QString() : document->nameAt(record().name); }

const xmlDocument::attributeRecord* xmlNode::findAttribute(const QString& name) const
{
    if (toElement().isNull())
        return nullptr;
    // An element's attributes lie side by side in the document: a first one at 5 and a count of 3
    // mean 5, 6 and 7.
    const int end = record().firstAttribute() + record().attributeCount();
    for (int at = record().firstAttribute(); at < end; ++at) {
        const xmlDocument::attributeRecord& attribute = document->attributeAt(at);
        if (document->hasName(attribute.name, name))
            return &attribute;
    }
    return nullptr;
}

const xmlDocument::attributeRecord* xmlNode::findAttribute(nameKey name) const
{
    if (toElement().isNull())
        return nullptr;
    const int end = record().firstAttribute() + record().attributeCount();
    for (int at = record().firstAttribute(); at < end; ++at) {
        const xmlDocument::attributeRecord& attribute = document->attributeAt(at);
        // Both numbers index the names of one document, so a key taken from another document must
        // not be used here.
        if (attribute.name == name.index)
            return &attribute;
    }
    return nullptr;
}

bool xmlNode::hasAttribute(const QString& name) const { return findAttribute(name) != nullptr; }

QString xmlNode::attribute(const QString& name) const { return attributeView(name).toString(); }

QStringView xmlNode::attributeView(const QString& name) const
{
    const xmlDocument::attributeRecord* found = findAttribute(name);
    return found ? document->view(found->value) : QStringView();
}

QStringView xmlNode::attributeView(nameKey name) const
{
    const xmlDocument::attributeRecord* found = findAttribute(name);
    return found ? document->view(found->value) : QStringView();
}

xmlNode xmlNode::elementFromHere(nameKey name) const
{
    // The search includes this node, which is why firstChildElement starts it at the first child
    // and nextSiblingElement at the next sibling. A null start skips the loop and gives a null
    // node.
    for (xmlNode node = *this; !node.isNull(); node = node.nextSibling()) {
        if (node.isElement(name))
            return node;
    }
    return {};
}

xmlNode xmlNode::elementFromHere(const QString& name) const
{
    for (xmlNode node = *this; !node.isNull(); node = node.nextSibling()) {
        // The kind is tested first because a processing instruction's record has a name as well,
        // its target.
        if (node.record().kind == xmlDocument::nodeKind::element &&
            (name.isEmpty() || document->hasName(node.record().name, name)))
            return node;
    }
    return {};
}

xmlNode xmlNode::firstChildElement(const QString& name) const { return firstChild().elementFromHere(name); }

xmlNode xmlNode::nextSiblingElement(const QString& name) const { return nextSibling().elementFromHere(name); }

QString xmlNode::text() const
{
    if (toElement().isNull())
        return {};
    // Mostly an element holds one text and nothing else: that one is made in one go.
    const QStringView piece = textPiece();
    // The test is for null, not empty: an element without children gives an empty view that is not
    // null and is answered here.
    if (!piece.isNull())
        return piece.toString();
    // Empty but not null, so that an element holding just a comment has an empty text, as one
    // without children has.
    QString text = QStringLiteral("");
    appendText(text);
    return text;
}

QStringView xmlNode::textPiece() const
{
    if (toElement().isNull())
        return {};
    const xmlNode child = firstChild();
    if (child.isNull())
        return QStringView(u"");
    // An only child that is a comment, an element or a processing instruction does not qualify and
    // falls through to the null view.
    if (child.nextSibling().isNull() &&
        (child.record().kind == xmlDocument::nodeKind::text || child.record().kind == xmlDocument::nodeKind::cdata))
        return document->view(child.record().value);
    return {};
}

void xmlNode::appendText(QString& text) const
{
    // The reader appends nodes in document order, so the element's descendants are the nodes from
    // the next one to its end: read in one loop, however deep they nest.
    const int end = record().end;
    // Starting past the element and stopping before `end`, index 4 with end 9 reads nodes 5 to 8.
    // Texts inside nested elements are included, while comments and processing instructions add
    // nothing.
    for (int at = index + 1; at < end; ++at) {
        const xmlDocument::nodeRecord& node = document->node(at);
        if (node.kind == xmlDocument::nodeKind::text || node.kind == xmlDocument::nodeKind::cdata)
            text += document->view(node.value);
    }
}

xmlPosition xmlNode::position(xmlDocument::positionCursor& cursor) const
{
    return isNull() ? xmlPosition() : document->positionOf(record().offset, cursor);
}
