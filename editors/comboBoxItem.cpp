/*
 * Shows a choice setting as a combo box and carries the index between the box and the setting in
 * both directions.
 */
#include "editors/comboBoxItem.h"

#include "model/settingValues.h"

#include <QComboBox>

comboBoxItem::comboBoxItem(settingValues& values, int setting, saveFlagHolder* panel) : itemType(values, setting, panel)
{
    createWidget();
}


void comboBoxItem::createWidget()
{
    comboBox = new QComboBox;
    comboBox->addItems(description().choices);
    comboBox->setCurrentIndex(values.index(settingIndex));
    // Connected last: adding the first entry moves an empty box from index -1 to 0, which would
    // otherwise reach setIndex as if the user had chosen it.
    connect(comboBox, &QComboBox::currentIndexChanged, this, &comboBoxItem::setIndex);
    editorWidget = comboBox;
    applyToolTip();
    applyEnabled();
}

void comboBoxItem::setIndex(int index)
{
    // The box showing the setting's own value is no change.
    if (index == values.index(settingIndex))
        return;
    reportChange();
    values.setIndex(settingIndex, index);
}

void comboBoxItem::showValue()
{
    // The signal this raises returns to setIndex, which stops there because the indexes agree.
    if (comboBox->currentIndex() != values.index(settingIndex))
        comboBox->setCurrentIndex(values.index(settingIndex));
}
