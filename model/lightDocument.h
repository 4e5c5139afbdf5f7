#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class QXmlStreamReader;
class lightNode;

// An XML document read whole into flat storage: the same elements, attributes, texts, comments and
// processing instructions that QDomDocument::setContent keeps (without namespace processing), at a
// fraction of its cost, for reading a large description once. plainXmlReader reads plain documents;
// QXmlStreamReader reads the others and every damaged one. A document with a DTD or an entity
// reference is not read (`unsupported`): QDomDocument serves those.
class lightDocument {
public:
    enum class outcome { wellFormed, damaged, unsupported };

    // Reads `bytes` into an empty document; on damage it keeps what was read before, as
    // QDomDocument does.
    outcome read(const QByteArray& bytes);

    // The root element; a null node when none was read.
    lightNode documentElement() const;

private:
    friend class lightNode;
    friend class plainXmlReader;

    enum class nodeKind : unsigned char { element, text, cdata, comment, processingInstruction };

    struct nodeRecord {
        nodeKind kind = nodeKind::element;
        int firstChild = -1;
        int lastChild = -1;
        int nextSibling = -1;
        int firstAttribute = 0;
        int attributeCount = 0;
        QString name;   // the element's tag name or the processing instruction's target
        QString value;  // the text of a text, CDATA section, comment or processing instruction
    };

    outcome readWithStreamReader(const QByteArray& bytes);
    // Appends a node as the last child of `parent` (-1: the document) and returns its index.
    int appendNode(int parent, nodeKind kind, QString name, QString value);
    // Appends the element the reader is at, with its attributes, to `parent`.
    void readElement(const QXmlStreamReader& reader, int parent);
    // A name seen before shares that one's storage: a description repeats a handful of names.
    QString sharedName(QStringView name);

    std::vector<nodeRecord> nodes;
    std::vector<std::pair<QString, QString>> attributes;
    // Recently seen names by a hash of their length and ends.
    std::array<QString, 256> names;
    int root = -1;
};
