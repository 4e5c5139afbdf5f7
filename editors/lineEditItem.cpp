#include "editors/lineEditItem.h"

#include "model/names.h"

#include <QDomElement>
#include <QIntValidator>
#include <QLineEdit>

lineEditItem::lineEditItem(const QDomNode& item, drvTuner* panel) : itemType(item, panel)
{
    lineEdit = new QLineEdit;
    // Showing a text does not signal the end of editing, so the slot can be connected at once.
    connect(lineEdit, &QLineEdit::editingFinished, this, &lineEditItem::setData);
    const QDomElement itemTypeElement = item.firstChildElement(names::itemType);
    if (itemTypeElement.hasAttribute(names::format))
        format = itemTypeElement.attribute(names::format);

    if (format == names::intFormat) {
        auto* validator = new QIntValidator(lineEdit);
        // Max counts only together with Min.
        if (itemTypeElement.hasAttribute(names::min)) {
            validator->setBottom(itemTypeElement.attribute(names::min).toInt(nullptr, 10));
            if (itemTypeElement.hasAttribute(names::max))
                validator->setTop(itemTypeElement.attribute(names::max).toInt(nullptr, 10));
        }
        lineEdit->setValidator(validator);
    }

    defaultValue = itemTypeElement.firstChildElement(names::value).text();
    current = defaultValue;
    lineEdit->setText(current);
    editorWidget = lineEdit;
    applyToolTip(item);
    applyEnabled(item);
}

void lineEditItem::setData()
{
    reportChange();
    current = lineEdit->text();
}

QString lineEditItem::valueText() { return current; }

void lineEditItem::setValueText(const QString& text)
{
    if (text.isEmpty())
        return;
    reportChange();
    lineEdit->setText(text);
    setData();
}

void lineEditItem::restoreDefault()
{
    modified = false;
    if (current == defaultValue)
        return;
    lineEdit->setText(defaultValue);
    setData();
}

QString lineEditItem::typeName() { return format; }
