#pragma once

#include "xml/attributeNameSet.h"
#include "xml/xmlBuilder.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

// The first fault of a document: where it lies in the text read, and what it is. A well-formed
// document has none (an empty message).
struct xmlFault {
    qsizetype offset = 0;
    QString message;
};

// Reads a document written in UTF-8 (see xmlEncoding.h for the others) and reports its nodes to a
// builder, without namespace processing, as QDomDocument::setContent keeps them: texts that are
// only white space left out, line ends read as LF, the five predefined entities, character
// references, and the general entities of a document type's internal subset expanded, its
// attribute defaults added. An entity expands to at most 4096 characters, references inside it
// counted, and one that refers to itself is a fault. It reads the bytes in place, once, however
// deep the elements nest and however many attributes a tag has; the builder gets everything
// before the first fault, which ends the reading.
class xmlReader {
public:
    explicit xmlReader(xmlBuilder& builder)
        : builder(builder), store(builder.characters()), nameTable(builder.names())
    {
    }

    xmlFault read(QByteArrayView text);

private:
    struct entity {
        QByteArray text;
        bool external = false;
    };
    struct attributeDefault {
        QByteArray name;
        QString value;
    };
    // Where the reader was when an entity's text took over.
    struct enclosingInput {
        QByteArrayView input;
        qsizetype at = 0;
        std::size_t openElements = 0;
        QByteArray entityName;
    };

    bool readDeclaration();
    // Comments, processing instructions, white space and (before the root) a document type.
    bool readMisc(bool beforeRoot);
    bool readElements();
    bool readStartTag();
    bool readEndTag();
    bool readText();
    bool readComment();
    bool readCdata();
    bool readProcessingInstruction();
    bool readDocumentType();
    bool readEntityDeclaration();
    bool readAttributeListDeclaration();
    bool readExternalId(bool& found);
    bool skipDeclaration();
    bool readQuoted(QByteArrayView& value);
    // Appends the value of the attribute at the current quote to `out`, normalized.
    bool readAttributeValue(decodedCharacters& out);
    // At '&': appends a character reference's or a predefined entity's character to `out`, or
    // enters a declared entity's text.
    bool readReference(decodedCharacters& out, bool inAttribute);
    bool enterEntity(const QByteArray& name, const entity& found);
    void leaveEntity();
    void flushText();
    // Appends the bytes from `from` to `to` to `out`, decoded, with line ends read as LF; false
    // when they are not UTF-8 or hold a character XML does not allow.
    bool appendDecoded(decodedCharacters& out, qsizetype from, qsizetype to);
    // Appends what stands from the current position up to the next delimiter of a text (or of an
    // attribute value) to `out`, decoded as appendDecoded does, and moves there.
    bool appendRun(decodedCharacters& out, bool inText);
    // Element names, targets and entity names are XML names; attribute names, as QDomDocument
    // reads them, any bytes but delimiters.
    enum class nameRule { strict, attribute };
    QByteArrayView readName(nameRule rule = nameRule::strict);
    // Mostly no white space stands where it may: that is seen at once.
    bool skipSpace() { return at < input.size() && byteAt(at) <= ' ' && skipSpaceFrom(); }
    bool skipSpaceFrom();
    bool atText(QByteArrayView literal) const { return input.sliced(at).startsWith(literal); }
    unsigned char byteAt(qsizetype position) const { return static_cast<unsigned char>(input[position]); }
    // Where the reader is in the document: inside an entity's text, where its reference stands.
    qsizetype documentOffset() const { return enclosing.empty() ? at : referenceOffset; }
    bool fail(const QString& message);
    // The same with the fault where `position` of the current input is.
    bool failAt(qsizetype position, const QString& message);

    xmlBuilder& builder;
    // Where values and texts are decoded to: the builder's.
    decodedCharacters& store;
    xmlNameTable& nameTable;  // the builder's
    // A U+FEFF in a value or text is a character like any other: only xmlEncoding takes a byte order mark off.
    QStringDecoder decoder{QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom};
    QByteArrayView input;
    qsizetype at = 0;
    std::vector<enclosingInput> enclosing;
    qsizetype referenceOffset = 0;
    qsizetype expanded = 0;
    QHash<QByteArray, entity> entities;
    QHash<QByteArray, std::vector<attributeDefault>> attributeDefaults;
    // With an external subset or parameter entities, a reference may name an entity not read here.
    bool declarationsUnread = false;
    std::vector<QByteArrayView> openNames;
    // The text being read, from `pendingStart` of the store on, when `pendingOffset` is not -1.
    qsizetype pendingStart = 0;
    qsizetype pendingOffset = -1;
    std::vector<xmlBuilder::attribute> attributes;
    // By element name: the names of the attributes written in the last tag of that name.
    std::vector<std::vector<int>> shapes;
    // By element name: the name of the element whose tag followed the last tag of that name.
    std::vector<int> successors;
    int lastElement = -1;  // the name of the element whose tag was read last
    attributeNameSet names;
    xmlFault fault;
};
