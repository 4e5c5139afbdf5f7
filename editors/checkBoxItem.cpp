#include "editors/checkBoxItem.h"

#include "model/names.h"

#include <QCheckBox>
#include <QDomElement>

checkBoxItem::checkBoxItem(const QDomNode& item, drvTuner* panel) : itemType(item, panel)
{
    checkBox = new QCheckBox(name);
    const QDomElement valueElement = item.firstChildElement(names::itemType).firstChildElement(names::value);
    // Only the presence of the marker counts; without it the box starts unchecked whatever the text.
    defaultValue = valueElement.hasAttribute(names::defaultMarker) && valueElement.text().toInt(nullptr, 10) != 0;
    current = defaultValue;
    checkBox->setChecked(current);
    connect(checkBox, &QCheckBox::stateChanged, this, &checkBoxItem::setState);
    editorWidget = checkBox;
    applyToolTip(item);
    applyEnabled(item);
}

void checkBoxItem::setState(int state)
{
    reportChange();
    current = state != 0;
}

QString checkBoxItem::valueText() { return current ? QStringLiteral("1") : QStringLiteral("0"); }

void checkBoxItem::setValueText(const QString& text)
{
    if (text.isEmpty())
        return;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok || (number != 0 && number != 1))
        return;
    reportChange();
    current = number == 1;
    checkBox->setChecked(current);
}

void checkBoxItem::restoreDefault()
{
    modified = false;
    if (current != defaultValue)
        checkBox->setChecked(defaultValue);
}

QString checkBoxItem::typeName() { return QStringLiteral("bool32"); }
