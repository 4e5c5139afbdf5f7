/*
 * Edits an integer setting in a spin box: setValue takes the user's number to the values, and
 * showValue brings the stored number to the box.
 */
#include "editors/spinBoxItem.h"

#include "model/settingValues.h"

#include <QSpinBox>

spinBoxItem::spinBoxItem(settingValues& values, int setting, saveFlagHolder* panel) : itemType(values, setting, panel)
{
    createWidget();
}


void spinBoxItem::createWidget()
{
    spinBox = new QSpinBox;
    spinBox->setMinimum(description().minimum);
    spinBox->setMaximum(description().maximum);
    spinBox->setValue(values.number(settingIndex));
    // Connected last because setting the range or the value can emit valueChanged. With a range of
    // 0 to 10 and a stored 20, the box starts at 10 and no change is recorded.
    connect(spinBox, &QSpinBox::valueChanged, this, &spinBoxItem::setValue);
    editorWidget = spinBox;
    applyToolTip();
    applyEnabled();
}

void spinBoxItem::setValue(int val)
{
    // The box showing the setting's own value is no change.
    if (val == values.number(settingIndex))
        return;
    reportChange();
    values.setNumber(settingIndex, val);
}

void spinBoxItem::showValue()
{
    if (spinBox->value() != values.number(settingIndex))
        spinBox->setValue(values.number(settingIndex));
}
