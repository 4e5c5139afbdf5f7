#include "model/storedElementIndex.h"

#include "xml/xmlNode.h"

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
