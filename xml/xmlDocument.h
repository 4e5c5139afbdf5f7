#pragma once

#include "xml/xmlBuilder.h"
#include "xml/xmlEncoding.h"
#include "xml/xmlNameTable.h"
#include "xml/xmlPosition.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <mutex>
#include <vector>

class xmlNode;

// An XML document read whole into flat storage, once, in any encoding: the elements, attributes,
// texts, CDATA sections, comments and processing instructions that QDomDocument::setContent keeps
// (without namespace processing), at a fraction of its cost, with where each node starts.
//
// Values and texts are not strings of their own: each is a piece of one buffer that holds them all,
// decoded, one after the other; the markup and the white space between elements are not kept. So
// reading a large description allocates a handful of blocks instead of one per value.
class xmlDocument : private xmlBuilder {
public:
    enum class nodeKind : unsigned char { element, text, cdata, comment, processingInstruction };

    // A value or text: `length` characters from `start` of the texts. Small, as there is one per
    // attribute and node: the texts hold no more characters than the file has bytes.
    struct textSpan {
        quint32 start = 0;
        quint32 length = 0;
    };

    // A node, kept small as there is one per element and text. The nodes lie in document order,
    // so a node's descendants are the nodes that follow it up to `end`: an element's first child
    // is the next node, and a node's next sibling is the node at its `end` unless it is the last
    // child of its parent.
    struct nodeRecord {
        nodeKind kind = nodeKind::element;
        bool lastSibling = true;  // no next sibling (the root: none at all)
        int name = -1;            // the element's tag name or the processing instruction's target
        int end = 0;              // the index past the node's last descendant
        quint32 offset = 0;       // where the node starts in the text read
        // The text of a text, CDATA section, comment or processing instruction; for an element, its
        // attributes: `length` of them from `start` of the document's attributes.
        textSpan value;

        int firstChild(int index) const { return end > index + 1 ? index + 1 : -1; }
        int nextSibling() const { return lastSibling ? -1 : end; }
        int firstAttribute() const { return int(value.start); }
        int attributeCount() const { return int(value.length); }
    };

    struct attributeRecord {
        int name = -1;
        textSpan value;
    };

    // A name looked up once in the document's name table, which holds each name once: a node or
    // attribute has that name exactly when its name's index is the key's. A name the document
    // does not hold matches nothing.
    struct nameKey {
        int index = -2;
        bool operator==(const nameKey& other) const { return index == other.index; }
        bool operator!=(const nameKey& other) const { return index != other.index; }
    };

    xmlDocument();

    // Reads `file` into an empty document: true when it is well-formed. Otherwise the document
    // keeps what was read before the fault, as QDomDocument does, and faultMessage() and
    // faultPosition() tell what and where the fault is. A file of 2 GB or more is not read: the
    // document counts its texts' places in 32 bits. A file in another encoding than UTF-8 is let go
    // once decoded, so that a caller who hands it over does not hold it while it is read.
    bool read(QByteArray file);
    const QString& faultMessage() const { return fault; }
    xmlPosition faultPosition() const
    {
        positionCursor from;
        return positionOf(faultOffset, from);
    }

    // Where a reader that asks for positions in document order has come to: each position asked
    // with the same cursor is counted on from the one before, so that the whole file is counted
    // once, even when it is a single line. Readers on several threads keep a cursor each.
    struct positionCursor {
        qsizetype at = 0;  // in the text read
        int line = 1;
        int column = 1;
    };

    // The root element; a null node when none was read.
    xmlNode documentElement() const;
    // The position of `offset`, counted on from `from`, which another thread may do at the same time
    // with a cursor of its own.
    xmlPosition positionOf(qsizetype offset, positionCursor& from) const;
    // The line of positionOf(offset) alone, without the column's count of characters, counted with
    // the document's own cursor: for a reader that wants only lines, asked in document order.
    int lineOf(qsizetype offset) const;

    // The storage, as xmlNode reads it.
    const nodeRecord& node(int index) const { return nodes[std::size_t(index)]; }
    int nodeCount() const { return int(nodes.size()); }
    const attributeRecord& attributeAt(int index) const { return attributes[std::size_t(index)]; }
    const QString& nameAt(int index) const { return nameTable.text(index); }
    QStringView view(const textSpan& span) const
    {
        // An empty value reads as an empty text, not a null one.
        if (span.length == 0)
            return QStringView(u"");
        return QStringView(texts.data() + span.start, qsizetype(span.length));
    }
    // The key of `name`, looked up in the name table: one that matches nothing when the document
    // holds no such name.
    nameKey keyOf(QStringView name) const;
    // Whether the name at `index` is `name`, compared in place.
    bool hasName(int index, QStringView name) const
    {
        const QString& known = nameTable.text(index);
        return known.size() == name.size() && std::equal(name.begin(), name.end(), known.cbegin());
    }

private:
    decodedCharacters& characters() override { return texts; }
    xmlNameTable& names() override { return nameTable; }
    void startElement(int name, qsizetype offset, const attribute* attributes, std::size_t count) override;
    void endElement() override;
    void text(textKind kind, span text, qsizetype offset) override;
    void processingInstruction(int target, span data, qsizetype offset) override;

    // Appends a node as the last child of the open element (none: the root) and returns its index.
    int appendNode(nodeKind kind, int name, textSpan value, qsizetype offset);
    // Ends the innermost open element: its descendants are the nodes appended since it.
    void closeElement();
    static textSpan kept(span piece) { return {quint32(piece.start), quint32(piece.length)}; }

    xmlText source;
    decodedCharacters texts;  // every value and text, decoded by the reader
    std::vector<nodeRecord> nodes;
    std::vector<attributeRecord> attributes;
    xmlNameTable nameTable;
    // The elements not closed yet, outermost first, each with its last child so far (-1: none).
    struct openElement {
        int index = -1;
        int lastChild = -1;
    };
    std::vector<openElement> openElements;
    int root = -1;
    QString fault;
    qsizetype faultOffset = 0;
    // The line asked for last by lineOf; its column is not kept up.
    mutable positionCursor lines;
    // Whether a line of the text ends in a CR alone, which ends a line as LF and CR LF do; found
    // once, by the first position or line asked for on any thread. Such a text is counted a byte at
    // a time.
    mutable std::once_flag carriageReturnsLooked;
    mutable bool loneCarriageReturns = false;
    bool endsLinesInCarriageReturns(QByteArrayView text) const
    {
        std::call_once(carriageReturnsLooked, [this, text] { loneCarriageReturns = hasLoneCarriageReturn(text); });
        return loneCarriageReturns;
    }
    static bool hasLoneCarriageReturn(QByteArrayView text);
    static xmlPosition positionCountingEveryLineEnd(QByteArrayView text, qsizetype at, positionCursor& cursor);
};
