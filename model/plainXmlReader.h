#pragma once

#include "model/lightDocument.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QStringDecoder>

#include <vector>

// A fast reader for the plain XML a description is written in: UTF-8, elements, attributes, text
// with the five predefined entities, comments, an XML declaration. It fills a lightDocument exactly
// as the QXmlStreamReader path does, and gives up (read() false, the document to be discarded) at
// anything else: CDATA, character references, processing instructions, a document type, names
// outside plain ASCII, bytes that are not UTF-8, and every fault, which QXmlStreamReader then reads
// and reports. It reads the bytes as they are: the markup is plain ASCII, and only values, texts and
// comments are decoded, each into the document's texts.
class plainXmlReader {
public:
    explicit plainXmlReader(lightDocument& document) : document(document) {}

    // True when the whole of `content` was read as a well-formed plain document.
    bool read(const QByteArray& content);

private:
    bool readDeclaration();
    bool readPseudoAttribute(QLatin1StringView name, QLatin1StringView& value);
    // White space, comments (kept only inside an element) and, at the end, nothing else.
    bool skipMarkupOutsideRoot();
    bool readStartTag(int parent, bool& isEmpty);
    bool readEndTag();
    bool readComment(int parent);
    bool readText(int parent);
    bool readAttributeValue(lightDocument::textSpan& value);
    // Appends the character that the reference at the current `&` stands for to the texts.
    bool readReference();
    // Appends the bytes from `from` to `to` to the texts, decoded; false when they are not UTF-8 or
    // hold a character XML does not allow (U+FFFE, U+FFFF).
    bool appendDecoded(qsizetype from, qsizetype to);
    QLatin1StringView readName();
    bool skipSpace();
    bool atText(QLatin1StringView literal) const;
    unsigned char byteAt(qsizetype position) const { return static_cast<unsigned char>(bytes[position]); }

    lightDocument& document;
    // Stateless: each piece is decoded whole, and one that ends inside a character is an error.
    QStringDecoder decoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
    const char* bytes = nullptr;
    qsizetype length = 0;
    qsizetype at = 0;
    std::vector<int> openElements;
    std::vector<QLatin1StringView> openNames;
};
