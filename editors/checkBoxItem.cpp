#include "editors/checkBoxItem.h"

#include "model/settingValues.h"

#include <QCheckBox>

checkBoxItem::checkBoxItem(settingValues& values, int setting, saveFlagHolder* panel) : itemType(values, setting, panel)
{
    createWidget();
}


void checkBoxItem::createWidget()
{
    checkBox = new QCheckBox(description().name);
    checkBox->setChecked(values.isChecked(settingIndex));
    // Connected once the box shows the value, so that only later changes reach the slot.
    connect(checkBox, &QCheckBox::stateChanged, this, &checkBoxItem::setState);
    editorWidget = checkBox;
    applyToolTip();
    applyEnabled();
}

void checkBoxItem::setState(int state)
{
    // The box showing the setting's own value is no change.
    if ((state != 0) == values.isChecked(settingIndex))
        return;
    reportChange();
    values.setChecked(settingIndex, state != 0);
}

void checkBoxItem::showValue()
{
    if (checkBox->isChecked() != values.isChecked(settingIndex))
        checkBox->setChecked(values.isChecked(settingIndex));
}
