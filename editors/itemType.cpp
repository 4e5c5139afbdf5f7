#include "editors/itemType.h"

#include "app/drvTuner.h"
#include "editors/randomName.h"
#include "model/detachedText.h"
#include "model/names.h"

#include <QDomElement>
#include <QWidget>

itemType::itemType(const QDomNode& item, drvTuner* panel) : QObject(nullptr), panel(panel)
{
    QDomElement element = item.toElement();
    name = detachedText(element.attributeNode(names::name).value());
    if (element.hasAttribute(names::genName))
        genName = detachedText(element.attribute(names::genName));
    const QDomAttr mangledAttribute = element.attributeNode(names::mangledName);
    mangled = mangledAttribute.isNull() ? randomName(10) : detachedText(mangledAttribute.value());
    mangled.remove(QLatin1Char(' '));
}

QString itemType::typeName() { return QStringLiteral("int"); }

QString& itemType::displayName() { return name; }

QString& itemType::sourceName() { return genName.isNull() ? name : genName; }

void itemType::applyToolTip(const QDomNode& item)
{
    if (!editorWidget)
        return;
    const QDomElement itemTypeElement = item.firstChildElement(names::itemType);
    QString text;
    for (QDomNode child = itemTypeElement.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() == names::toolTip) {
            text = child.toElement().text();
            break;
        }
    }
    editorWidget->setToolTip(text.isNull() ? mangled : text);
}

void itemType::applyEnabled(const QDomNode& item)
{
    if (!editorWidget)
        return;
    const QDomElement element = item.toElement();
    enabled = !element.hasAttribute(names::enabled) || element.attribute(names::enabled) != QLatin1String("N");
    editorWidget->setEnabled(enabled);
}

void itemType::reportChange()
{
    modified = true;
    panel->setSaveFlag(true);
}
