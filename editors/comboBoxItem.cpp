#include "editors/comboBoxItem.h"

#include "model/names.h"

#include <QComboBox>
#include <QDomElement>

comboBoxItem::comboBoxItem(const QDomNode& item, drvTuner* panel) : itemType(item, panel)
{
    comboBox = new QComboBox;
    const QDomElement itemTypeElement = item.firstChildElement(names::itemType);
    for (QDomElement entry = itemTypeElement.firstChildElement(names::value); !entry.isNull();
         entry = entry.nextSiblingElement(names::value)) {
        // The last marked entry is the default.
        if (entry.hasAttribute(names::defaultMarker))
            defaultIndex = entries.size();
        comboBox->addItem(entry.text());
        entries.append(entry.text());
    }
    currentIndex = defaultIndex;
    comboBox->setCurrentIndex(defaultIndex);
    connect(comboBox, &QComboBox::currentIndexChanged, this, &comboBoxItem::setIndex);
    editorWidget = comboBox;
    applyToolTip(item);
    applyEnabled(item);
}

void comboBoxItem::setIndex(int index)
{
    reportChange();
    currentIndex = index;
}

QString comboBoxItem::valueText() { return QString::number(comboBox->currentIndex()); }

void comboBoxItem::setValueText(const QString& text)
{
    if (text.isEmpty())
        return;
    bool ok = false;
    const int index = text.toInt(&ok, 10);
    if (!ok || index < 0 || index >= entries.size())
        return;
    reportChange();
    currentIndex = index;
    comboBox->setCurrentIndex(index);
}

void comboBoxItem::restoreDefault()
{
    modified = false;
    if (currentIndex != defaultIndex)
        comboBox->setCurrentIndex(defaultIndex);
}
