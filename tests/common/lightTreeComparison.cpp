/*
 * Walks a QDomDocument tree and a light tree in step, depth first, and turns the first mismatch
 * into a message that begins with the path of node names leading to it. A node is checked before
 * its children, and an empty string passed back up the recursion means that the subtree agrees.
 */
#include "lightTreeComparison.h"

#include "model/lightNode.h"

#include <QDomElement>
#include <QDomNamedNodeMap>

namespace {
QString difference(const QDomNode& dom, const lightNode& light, const QString& path)
{
    // Also catches a light sibling list that ends early: its next child is then null while the DOM
    // child is not.
    if (dom.isNull() != light.isNull())
        return path + QStringLiteral(": present in one tree only");
    if (dom.isNull())
        return {};
    const QString here = path + QLatin1Char('/') + dom.nodeName();
    if (dom.nodeName() != light.nodeName())
        return here + QStringLiteral(": named ") + light.nodeName();
    const QDomElement domElement = dom.toElement();
    const lightNode lightElement = light.toElement();
    if (domElement.isNull() != lightElement.isNull())
        return here + QStringLiteral(": an element in one tree only");
    const QString domText = domElement.text();
    const QString lightText = lightElement.text();
    // QString's != treats a null and an empty string as equal, so nullness is compared on its own.
    if (domText != lightText || domText.isNull() != lightText.isNull())
        return here + QStringLiteral(": text \"") + lightText + QStringLiteral("\" instead of \"") + domText + '"';
    const QDomNamedNodeMap attributes = dom.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        const QString domValue = domElement.attribute(name);
        const QString lightValue = lightElement.attribute(name);
        // attribute() gives a default for a missing name, so hasAttribute() is what tells a
        // missing attribute from an empty one.
        if (!lightElement.hasAttribute(name) || domValue != lightValue || domValue.isNull() != lightValue.isNull())
            return here + QStringLiteral(": attribute ") + name;
    }
    if (dom.firstChild().isNull() != light.firstChild().isNull())
        return here + QStringLiteral(": children in one tree only");
    lightNode lightChild = light.firstChild();
    for (QDomNode domChild = dom.firstChild(); !domChild.isNull(); domChild = domChild.nextSibling()) {
        const QString found = difference(domChild, lightChild, here);
        if (!found.isEmpty())
            return found;
        lightChild = lightChild.nextSibling();
    }
    // The loop ends with the DOM's children. With two DOM children and three light ones,
    // lightChild stands on the third here.
    return lightChild.isNull() ? QString() : here + QStringLiteral(": more children in the light tree");
}
}  // namespace

QString lightTreeDifference(const QDomNode& dom, const lightNode& light) { return difference(dom, light, QString()); }
