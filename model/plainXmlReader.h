#pragma once

#include "model/lightDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

// A fast reader for the plain XML a description is written in: UTF-8, elements, attributes, text
// with the five predefined entities, comments, an XML declaration. It fills a lightDocument exactly
// as the QXmlStreamReader path does, and gives up (read() false, the document to be discarded) at
// anything else: CDATA, character references, processing instructions, a document type, names
// outside plain ASCII, and every fault, which QXmlStreamReader then reads and reports.
class plainXmlReader {
public:
    explicit plainXmlReader(lightDocument& document) : document(document), text(document.source) {}

    // True when the whole of `bytes` was read as a well-formed plain document.
    bool read(const QByteArray& bytes);

private:
    bool readDeclaration();
    bool readPseudoAttribute(QStringView name, QStringView& value);
    // White space, comments (kept only inside an element) and, at the end, nothing else.
    bool skipMarkupOutsideRoot();
    bool readStartTag(int parent, bool& isEmpty);
    bool readEndTag();
    bool readComment(int parent);
    bool readText(int parent);
    // The value as written when it reads as written, else decoded into the document's decoded texts.
    bool readAttributeValue(lightDocument::textSpan& value);
    // Appends the character that the reference at the current `&` stands for.
    bool readReference(QString& value);
    QStringView readName();
    bool skipSpace();
    bool atText(QStringView literal) const;

    lightDocument& document;
    // The text being read, kept by the document: values and texts read as written are pieces of it.
    QString& text;
    // The same characters at hand for the loops that read them one by one.
    const char16_t* chars = nullptr;
    qsizetype length = 0;
    qsizetype at = 0;
    std::vector<int> openElements;
    std::vector<QStringView> openNames;
};
