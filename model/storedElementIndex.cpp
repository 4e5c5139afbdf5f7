#include "model/storedElementIndex.h"

#include "xml/xmlNode.h"

storedElementIndex::storedElementIndex(const xmlNode& configPrivate)
{
    for (auto element = configPrivate.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        const QString name = element.tagName();
        if (!firstByName.contains(name))
            firstByName.insert(name, int(elements.size()));
        elements.push_back({name, element.text()});
    }
}
