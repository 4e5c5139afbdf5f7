#pragma once

#include "model/lightDocument.h"

#include <QString>
#include <QStringView>

// One node of a lightDocument, with the part of QDomNode's and QDomElement's interface that the
// description parser uses; a null node answers as a null QDomNode does. Valid while its document is.
class lightNode {
public:
    lightNode() = default;

    bool isNull() const { return !document; }
    lightNode firstChild() const;
    lightNode nextSibling() const;
    // The tag name, the target of a processing instruction, or "#text", "#cdata-section", "#comment".
    QString nodeName() const;
    // The node itself when it is an element, else a null node.
    lightNode toElement() const;
    // An element's name; empty for any other node.
    QString tagName() const;
    bool hasAttribute(const QString& name) const;
    // The attribute's value in storage of its own; null when the element has no such attribute.
    QString attribute(const QString& name) const;
    // The same as it lies in the document, without a copy; a null view when the element has no
    // such attribute. Valid while the document is.
    QStringView attributeView(const QString& name) const;
    lightNode firstChildElement(const QString& name = QString()) const;
    lightNode nextSiblingElement(const QString& name = QString()) const;
    // The texts and CDATA sections inside the element, in document order; null for a null node.
    QString text() const;
    // The same as it lies in the document, without a copy, when it is in one piece: the element
    // holds one text or CDATA section and nothing else, or nothing (an empty text). Otherwise, and
    // for a null node or no element, a null view: text() joins the pieces then. Valid while the
    // document is.
    QStringView textPiece() const;

private:
    friend class lightDocument;

    lightNode(const lightDocument* document, int index) : document(document), index(index) {}
    const lightDocument::nodeRecord& record() const { return document->nodes[std::size_t(index)]; }
    // This node when it is an element named `name` (any element for a null name), else the next such sibling.
    lightNode elementFromHere(const QString& name) const;
    const lightDocument::attributeRecord* findAttribute(const QString& name) const;
    void appendText(QString& text) const;

    const lightDocument* document = nullptr;
    int index = -1;
};
