/*
 * Copies names and texts in one pass, so that later lookups need no walk through the document.
 */
#include "model/storedElementIndex.h"

#include "model/names.h"
#include "xml/xmlDocument.h"
#include "xml/xmlNode.h"

storedElementIndex::storedElementIndex(const xmlDocument& configFile)
{
    const xmlNode configPrivate = configFile.documentElement().firstChildElement(names::privateSection);
    for (auto element = configPrivate.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        const QString name = element.tagName();
        // insert would replace the earlier index: for A, B, A the name A must stay at 0.
        if (!firstByName.contains(name))
            firstByName.insert(name, int(elements.size()));
        elements.push_back({name, element.text()});
    }
}
