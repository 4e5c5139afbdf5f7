/*
 * Compares a tree read into xmlNode with the one QDomDocument builds from XML, and prepares the
 * DOM side of that comparison. readAsCompared fills the document, for damaged input from its valid
 * beginning if need be; xmlTreeDifference then walks both trees in step and returns the first
 * mismatch as a path with a reason, or an empty string.
 */
#include "xmlTreeComparison.h"

#include "xml/xmlNode.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QStringDecoder>

namespace {
// The bytes before the first that is not part of a UTF-8 character, told by Qt's own decoder.
qsizetype utf8PrefixLength(const QByteArray& bytes)
{
    // The decoder keeps its state between calls, so bytes can be fed singly and a character comes
    // out with its last byte. For 61 C3 A9 FF the end moves to 1, stays there at C3, moves to 3 at
    // A9, and FF stops the loop, giving 3. A sequence cut off at the end is left out as well.
    QStringDecoder decoder(QStringConverter::Utf8);
    qsizetype characterEnd = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const QString decoded = decoder.decode(bytes.mid(at, 1));
        if (decoder.hasError())
            break;
        if (!decoded.isEmpty())
            characterEnd = at + 1;
    }
    return characterEnd;
}

QString difference(const QDomNode& dom, const xmlNode& read, const QString& path)
{
    if (dom.isNull() != read.isNull())
        return path + QStringLiteral(": present in one tree only");
    if (dom.isNull())
        return {};
    const QString here = path + QLatin1Char('/') + dom.nodeName();
    if (dom.nodeName() != read.nodeName())
        return here + QStringLiteral(": named ") + read.nodeName();
    const QDomElement domElement = dom.toElement();
    const xmlNode readElement = read.toElement();
    if (domElement.isNull() != readElement.isNull())
        return here + QStringLiteral(": an element in one tree only");
    const QString domText = domElement.text();
    const QString readText = readElement.text();
    // Null and empty strings compare equal as QStrings, so a difference in nullness needs its own
    // test.
    if (domText != readText || domText.isNull() != readText.isNull())
        return here + QStringLiteral(": text \"") + readText + QStringLiteral("\" instead of \"") + domText + '"';
    const QDomNamedNodeMap attributes = dom.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        const QString domValue = domElement.attribute(name);
        const QString readValue = readElement.attribute(name);
        if (!readElement.hasAttribute(name) || domValue != readValue || domValue.isNull() != readValue.isNull())
            return here + QStringLiteral(": attribute ") + name;
    }
    if (dom.firstChild().isNull() != read.firstChild().isNull())
        return here + QStringLiteral(": children in one tree only");
    xmlNode readChild = read.firstChild();
    for (QDomNode domChild = dom.firstChild(); !domChild.isNull(); domChild = domChild.nextSibling()) {
        // If the read tree has fewer children, readChild is null here and the call reports the DOM
        // child as present in one tree only.
        const QString found = difference(domChild, readChild, here);
        if (!found.isEmpty())
            return found;
        readChild = readChild.nextSibling();
    }
    return readChild.isNull() ? QString() : here + QStringLiteral(": more children in the tree read");
}
}  // namespace

QString xmlTreeDifference(const QDomNode& dom, const xmlNode& read) { return difference(dom, read, QString()); }

bool readAsCompared(QDomDocument& dom, const QByteArray& bytes)
{
    // Namespace processing is off, so a prefix remains an ordinary part of a name.
    if (dom.setContent(bytes, false))
        return true;
    // A failed parse can leave a partial tree, which is kept. Only without a root element is the
    // valid UTF-8 beginning parsed instead; that result is ignored, because the return value
    // speaks for the whole input.
    if (dom.documentElement().isNull())
        dom.setContent(bytes.left(utf8PrefixLength(bytes)), false);
    return false;
}
