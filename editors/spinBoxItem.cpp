#include "editors/spinBoxItem.h"

#include "app/messageBox.h"
#include "model/names.h"

#include <QDomElement>
#include <QSpinBox>

spinBoxItem::spinBoxItem(const QDomNode& item, drvTuner* panel) : itemType(item, panel)
{
    spinBox = new QSpinBox;
    const QDomElement itemTypeElement = item.firstChildElement(names::itemType);
    if (itemTypeElement.hasAttribute(names::min))
        minimum = itemTypeElement.attribute(names::min).toInt(nullptr, 10);
    else
        showMessage(QStringLiteral("Missing Min value for SpinBox"));
    if (itemTypeElement.hasAttribute(names::max)) {
        maximum = itemTypeElement.attribute(names::max).toInt(nullptr, 10);
    } else {
        showMessage(QStringLiteral("Missing Max value for SpinBox"));
        maximum = minimum;
    }
    spinBox->setMinimum(minimum);
    spinBox->setMaximum(maximum);

    const QDomElement valueElement = itemTypeElement.firstChildElement(names::value);
    defaultValue = valueElement.hasAttribute(names::defaultMarker) ? valueElement.text().toInt(nullptr, 10) : minimum;
    spinBox->setValue(defaultValue);
    // The widget clamps into its range (Min above Max leaves only Max); the saved value is what it shows.
    current = spinBox->value();
    connect(spinBox, &QSpinBox::valueChanged, this, &spinBoxItem::setValue);
    editorWidget = spinBox;
    applyToolTip(item);
    applyEnabled(item);
}

void spinBoxItem::setValue(int val)
{
    reportChange();
    current = val;
}

QString spinBoxItem::valueText() { return QString::number(current); }

void spinBoxItem::setValueText(const QString& text)
{
    if (text.isEmpty())
        return;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok || number < minimum || number > maximum)
        return;
    reportChange();
    current = number;
    spinBox->setValue(number);
}

void spinBoxItem::restoreDefault()
{
    modified = false;
    if (current != defaultValue)
        spinBox->setValue(defaultValue);
}
