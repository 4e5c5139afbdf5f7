#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

class QXmlStreamReader;
class lightNode;

// An XML document read whole into flat storage: the same elements, attributes, texts, comments and
// processing instructions that QDomDocument::setContent keeps (without namespace processing), at a
// fraction of its cost, for reading a large description once. plainXmlReader reads plain documents;
// QXmlStreamReader reads the others and every damaged one. A document with a DTD or an entity
// reference is not read (`unsupported`): QDomDocument serves those. Nor is one that plainXmlReader
// does not take and that has a tag of more attributes than QXmlStreamReader checks in good time
// (`unsupported` too, see xmlReadLimits.h).
//
// Values and texts are not strings of their own: each is a piece of one buffer that holds them all,
// decoded, one after the other; the markup and the white space between elements are not kept. So
// reading a large description allocates a handful of blocks instead of one per value, and never
// holds the whole file as UTF-16.
class lightDocument {
public:
    enum class outcome { wellFormed, damaged, unsupported };

    lightDocument();

    // Reads `bytes` into an empty document; on damage it keeps what was read before, as
    // QDomDocument does. A file of 2 GB or more is left to QDomDocument too (`unsupported`): the
    // document counts its texts' places in 32 bits.
    outcome read(const QByteArray& bytes);

    // The root element; a null node when none was read.
    lightNode documentElement() const;

private:
    friend class lightNode;
    friend class plainXmlReader;

    enum class nodeKind : unsigned char { element, text, cdata, comment, processingInstruction };

    // A value or text: `length` characters from `start` of `texts`. Small, as there is one per
    // attribute and node: `texts` holds no more characters than the file has bytes.
    struct textSpan {
        quint32 start = 0;
        quint32 length = 0;
    };

    struct nodeRecord {
        nodeKind kind = nodeKind::element;
        int name = -1;  // in `nameTable`: the element's tag name or the processing instruction's target
        int firstChild = -1;
        int lastChild = -1;
        int nextSibling = -1;
        int firstAttribute = 0;
        int attributeCount = 0;
        textSpan value;  // the text of a text, CDATA section, comment or processing instruction
    };

    struct attributeRecord {
        int name = -1;  // in `nameTable`
        textSpan value;
    };

    outcome readWithStreamReader(const QByteArray& bytes);
    // Appends a node as the last child of `parent` (-1: the document) and returns its index.
    int appendNode(int parent, nodeKind kind, int name, textSpan value);
    // Appends the element the reader is at, with its attributes, to `parent`.
    void readElement(const QXmlStreamReader& reader, int parent);
    // The name's index in `nameTable`; a name seen shortly before shares that one's entry: a
    // description repeats a handful of names. `name` is a QStringView or, from plainXmlReader, a
    // QLatin1StringView of plain ASCII.
    template <typename nameView>
    int nameIndex(nameView name);
    // Keeps `text` at the end of `texts`.
    textSpan keepText(QStringView text);
    QStringView view(const textSpan& span) const;
    // Whether the name at `index` in `nameTable` is `name`: compared in place, as the parser asks
    // this for every attribute and child it looks for.
    template <typename nameView>
    bool hasName(int index, nameView name) const
    {
        const QString& known = nameTable[std::size_t(index)];
        if (known.size() != name.size())
            return false;
        for (qsizetype i = 0; i < known.size(); ++i) {
            if (known.at(i) != QChar(name.at(i)))
                return false;
        }
        return true;
    }

    QString texts;  // every value and text, decoded
    std::vector<nodeRecord> nodes;
    std::vector<attributeRecord> attributes;
    std::vector<QString> nameTable;
    // Recently seen names by a hash of their length and ends: their index in `nameTable`, or -1.
    std::array<int, 256> recentNames;
    int root = -1;
};
