#include "model/storedElementIndex.h"

#include "xml/xmlNode.h"
#include "model/names.h"

#include <QDomElement>

storedElementIndex::storedElementIndex(const QDomNode& configPrivate) { readElements(configPrivate); }

storedElementIndex::storedElementIndex(const xmlNode& configPrivate) { readElements(configPrivate); }

template <class node>
void storedElementIndex::readElements(const node& configPrivate)
{
    for (auto element = configPrivate.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        const QString name = element.tagName();
        if (!firstByName.contains(name))
            firstByName.insert(name, int(elements.size()));
        elements.push_back({name, element.text()});
    }
}

void storedElementIndex::markProcessed(const QDomNode& configPrivate) const
{
    int at = 0;
    for (QDomElement element = configPrivate.firstChildElement(); !element.isNull() && at < count();
         element = element.nextSiblingElement(), ++at) {
        if (isConsumed(at))
            element.setAttribute(names::processed, QStringLiteral("1"));
    }
}
