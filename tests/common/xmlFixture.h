#pragma once

#include <QDomElement>
#include <QString>

// The document element of an XML text written in a test; a text that is not well-formed stops the test.
QDomElement parsedElement(const QString& xml);
