#include "model/tab.h"

#include "export/xmlStorable.h"
#include "model/configItem.h"

#include <QDomDocument>

QList<configItem*> tab::exportItems(QDomElement& privateOut, QString& adapterKey)
{
    QList<configItem*> notSaved;
    for (configItem* item : pageItems) {
        if (!item->isModified())
            continue;
        if (item->hasRegistryValue()) {
            if (!item->writeRegistry(adapterKey))
                notSaved.append(item);
            continue;
        }
        // A name or text that XML cannot carry would make the whole file unreadable.
        if (!isStorableInXml(item->mangledName(), item->valueText())) {
            notSaved.append(item);
            continue;
        }
        QDomElement element = privateOut.ownerDocument().createElement(item->mangledName());
        item->appendValueText(element);
        privateOut.appendChild(element);
    }
    return notSaved;
}
