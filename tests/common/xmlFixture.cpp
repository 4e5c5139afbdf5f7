/*
 * Parses XML text into an element that stays usable after the local document is gone.
 */
#include "xmlFixture.h"

#include <QDomDocument>

QDomElement parsedElement(const QString& xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        qFatal("fixture is not well-formed XML");
    return document.documentElement();
}
