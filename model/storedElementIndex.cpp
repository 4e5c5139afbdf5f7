#include "model/storedElementIndex.h"

#include <QDomNode>

storedElementIndex::storedElementIndex(const QDomNode& configPrivate)
{
    for (QDomElement element = configPrivate.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const QString name = element.tagName();
        if (!firstByName.contains(name))
            firstByName.insert(name, element);
    }
}
