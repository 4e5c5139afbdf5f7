#pragma once

#include "xml/xmlDocument.h"

#include <QString>
#include <QStringView>

// One node of an xmlDocument, with the part of QDomNode's and QDomElement's interface that the
// description parser, the linter and the configuration file's index use; a null node answers as a
// null QDomNode does. Valid while its document is.
class xmlNode {
public:
    xmlNode() = default;
    xmlNode(const xmlDocument* document, int index) : document(document), index(index) {}

    bool isNull() const { return !document; }
    xmlNode firstChild() const { return isNull() ? xmlNode() : related(record().firstChild(index)); }
    xmlNode nextSibling() const { return isNull() ? xmlNode() : related(record().nextSibling()); }
    // The tag name, the target of a processing instruction, or "#text", "#cdata-section", "#comment".
    QString nodeName() const;
    // The node itself when it is an element, else a null node.
    xmlNode toElement() const { return isOf(xmlDocument::nodeKind::element) ? *this : xmlNode(); }
    // An element's name; empty for any other node.
    QString tagName() const;
    bool hasAttribute(const QString& name) const;
    // The attribute's value in storage of its own; null when the element has no such attribute.
    QString attribute(const QString& name) const;
    // The same as it lies in the document, without a copy; a null view when the element has no
    // such attribute. Valid while the document is.
    QStringView attributeView(const QString& name) const;
    xmlNode firstChildElement(const QString& name = QString()) const;
    xmlNode nextSiblingElement(const QString& name = QString()) const;
    // The texts and CDATA sections inside the element, in document order; null for a null node.
    QString text() const;
    // The same as it lies in the document, without a copy, when it is in one piece: the element
    // holds one text or CDATA section and nothing else, or nothing (an empty text). Otherwise, and
    // for a null node or no element, a null view: text() joins the pieces then. Valid while the
    // document is.
    QStringView textPiece() const;
    // Where the node starts (an element: its '<'), counted with `cursor` (see
    // xmlDocument::positionCursor); line 0 for a null node.
    xmlPosition position(xmlDocument::positionCursor& cursor) const;

    // The same lookups by a name looked up once in the document (xmlDocument::keyOf), which compare
    // an index instead of a text: the parser asks them for every Item.
    using nameKey = xmlDocument::nameKey;
    // Whether the node is an element of that name.
    bool isElement(nameKey name) const { return isOf(xmlDocument::nodeKind::element) && record().name == name.index; }
    // Whether nodeName() is that name: an element's or a processing instruction's.
    bool isNamed(nameKey name) const
    {
        return (isOf(xmlDocument::nodeKind::element) || isOf(xmlDocument::nodeKind::processingInstruction)) &&
               record().name == name.index;
    }
    bool hasAttribute(nameKey name) const { return findAttribute(name) != nullptr; }
    QString attribute(nameKey name) const { return attributeView(name).toString(); }
    QStringView attributeView(nameKey name) const;
    xmlNode firstChildElement(nameKey name) const { return firstChild().elementFromHere(name); }
    xmlNode nextSiblingElement(nameKey name) const { return nextSibling().elementFromHere(name); }
    // Calls `visit(nameKey, QStringView value)` for each of the element's attributes, in the order
    // written; for no other node.
    template <typename visitor>
    void forEachAttribute(visitor visit) const
    {
        if (toElement().isNull())
            return;
        const int end = record().firstAttribute() + record().attributeCount();
        for (int at = record().firstAttribute(); at < end; ++at) {
            const xmlDocument::attributeRecord& attribute = document->attributeAt(at);
            visit(nameKey{attribute.name}, document->view(attribute.value));
        }
    }

private:
    const xmlDocument::nodeRecord& record() const { return document->node(index); }
    bool isOf(xmlDocument::nodeKind kind) const { return !isNull() && record().kind == kind; }
    // The node at `at` of the same document; a null node for none (-1).
    xmlNode related(int at) const { return at < 0 ? xmlNode() : xmlNode(document, at); }
    // This node when it is an element named `name` (any element for a null name), else the next such sibling.
    xmlNode elementFromHere(const QString& name) const;
    xmlNode elementFromHere(nameKey name) const;
    const xmlDocument::attributeRecord* findAttribute(const QString& name) const;
    const xmlDocument::attributeRecord* findAttribute(nameKey name) const;
    void appendText(QString& text) const;

    const xmlDocument* document = nullptr;
    int index = -1;
};
