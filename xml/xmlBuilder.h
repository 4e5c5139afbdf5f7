#pragma once

#include <QByteArrayView>
#include <QStringView>

// What xmlReader reports of a document, in document order, from the root element's start tag to
// its end tag: what lies outside the root element is checked but not reported. Names are the UTF-8
// bytes of the text read, checked to be names; values and texts are decoded. Both are valid only
// during the call. `offset` is where the node starts in the text read (for an element, its '<'),
// or, for a node that an entity reference brought in, where the reference stands.
class xmlBuilder {
public:
    enum class textKind { text, cdata, comment };

    virtual ~xmlBuilder() = default;

    // An element with all of its attributes: the tag was read whole.
    virtual void startElement(QByteArrayView name, qsizetype offset) = 0;
    // One attribute of the element started last, in the order written (defaults of the document
    // type after them); names are never repeated.
    virtual void attribute(QByteArrayView name, QStringView value) = 0;
    virtual void endElement() = 0;
    // A text is never only white space and never follows another text: what lies between two
    // pieces of markup, entities expanded, is one text.
    virtual void text(textKind kind, QStringView text, qsizetype offset) = 0;
    virtual void processingInstruction(QByteArrayView target, QStringView data, qsizetype offset) = 0;
};
