/*
 * Edits one setting as a line of text. Construction builds the widget and fills it from the
 * values; afterwards showValue carries the value to the widget, and setData carries the finished
 * text back.
 */
#include "editors/lineEditItem.h"

#include "model/settingValues.h"

#include <QIntValidator>
#include <QLineEdit>

lineEditItem::lineEditItem(settingValues& values, int setting, saveFlagHolder* panel) : itemType(values, setting, panel)
{
    createWidget();
}


void lineEditItem::createWidget()
{
    lineEdit = new QLineEdit;
    // Showing a text does not signal the end of editing, so the slot can be connected at once.
    connect(lineEdit, &QLineEdit::editingFinished, this, &lineEditItem::setData);
    const settingDescription& described = description();
    // With a validator set, QLineEdit emits editingFinished only for acceptable input, so a
    // half-typed "-" does not reach setData. The validator limits typing only: setText still shows
    // whatever text is stored.
    if (described.format == QLatin1String("Int")) {
        auto* validator = new QIntValidator(lineEdit);
        if (described.hasValidatorBottom)
            validator->setBottom(described.validatorBottom);
        if (described.hasValidatorTop)
            validator->setTop(described.validatorTop);
        lineEdit->setValidator(validator);
    }
    lineEdit->setText(values.text(settingIndex));
    editorWidget = lineEdit;
    applyToolTip();
    applyEnabled();
}

void lineEditItem::setData()
{
    reportChange();
    values.setText(settingIndex, lineEdit->text());
}

void lineEditItem::showValue()
{
    // Setting an equal text would still move the cursor to the end and clear the undo history.
    if (lineEdit->text() != values.text(settingIndex))
        lineEdit->setText(values.text(settingIndex));
}
