#include "model/tab.h"

#include "export/xmlStorable.h"
#include "model/configItem.h"
#include "model/detachedText.h"

#include <QDomDocument>

QList<configItem*> tab::exportItems(QDomElement& privateOut, QString& adapterKey)
{
    // The modified settings are picked out first, in a pass of their own: each record and editor
    // lies among its widgets, far from the next one, and a pass that reads nothing but their flags
    // lets the processor fetch many of them at once instead of one per value written.
    QList<configItem*> modified;
    modified.reserve(pageItems.size());
    for (configItem* item : pageItems) {
        if (item->isModified())
            modified.append(item);
    }

    QList<configItem*> notSaved;
    for (configItem* item : modified) {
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
        // The name is copied next to the new element, where writing the document reads it again.
        QDomElement element = privateOut.ownerDocument().createElement(detachedText(item->mangledName()));
        item->appendValueText(element);
        privateOut.appendChild(element);
    }
    return notSaved;
}
