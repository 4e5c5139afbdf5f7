#pragma once

#include "xml/decodedCharacters.h"
#include "xml/xmlNameTable.h"

#include <QByteArrayView>

#include <cstddef>

// What xmlReader reports of a document, in document order, from the root element's start tag to
// its end tag: what lies outside the root element is checked but not reported. Names are indexes
// in the builder's names(), where the reader adds each name it reports (and may add others).
// Values and texts are decoded once, by the reader, straight into the builder's characters(): each
// is reported as the span of them it takes, which the builder keeps. What the reader writes there
// for a node it then does not report (a fault, a text of white space only) it takes back, or leaves
// past the spans it reported. `offset` is where the node starts in the text read (for an element,
// its '<'), or, for a node that an entity reference brought in, where the reference stands.
class xmlBuilder {
public:
    enum class textKind { text, cdata, comment };

    // `length` characters from `start` of characters().
    struct span {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    struct attribute {
        int name = -1;
        span value;
    };

    virtual ~xmlBuilder() = default;

    virtual decodedCharacters& characters() = 0;
    virtual xmlNameTable& names() = 0;
    // An element with all of its attributes, the tag read whole: `count` of them at `attributes`,
    // in the order written (defaults of the document type after them); names are never repeated.
    virtual void startElement(int name, qsizetype offset, const attribute* attributes, std::size_t count) = 0;
    virtual void endElement() = 0;
    // A text is never only white space and never follows another text: what lies between two
    // pieces of markup, entities expanded, is one text.
    virtual void text(textKind kind, span text, qsizetype offset) = 0;
    virtual void processingInstruction(int target, span data, qsizetype offset) = 0;
};
