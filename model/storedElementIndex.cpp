#include "model/storedElementIndex.h"

#include "model/names.h"
#include "xml/xmlDocument.h"
#include "xml/xmlNode.h"

storedElementIndex::storedElementIndex(const xmlDocument& configFile)
{
    const xmlNode configPrivate = configFile.documentElement().firstChildElement(names::privateSection);
    for (auto element = configPrivate.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        const QString name = element.tagName();
        // One lookup: a new name's slot starts at 0, and takes this element's number plus one.
        int& firstPlusOne = firstByName[name];
        if (firstPlusOne == 0)
            firstPlusOne = int(elements.size()) + 1;
        elements.push_back({name, element.text(), firstPlusOne - 1});
    }
}
