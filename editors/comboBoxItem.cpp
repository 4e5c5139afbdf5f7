#include "editors/comboBoxItem.h"

#include "model/settingValues.h"

#include <QComboBox>

namespace {
// Its choices are set once, before its page measures it; Qt's combo box would measure them anew
// when first shown, and every layout around it would be done again.
class choiceBox : public QComboBox {
protected:
    void showEvent(QShowEvent* event) override { QWidget::showEvent(event); }
};
}  // namespace

comboBoxItem::comboBoxItem(settingValues& values, int setting, saveFlagHolder* panel) : itemType(values, setting, panel)
{
    createWidget();
}


void comboBoxItem::createWidget()
{
    comboBox = new choiceBox;
    comboBox->addItems(description().choices);
    comboBox->setCurrentIndex(values.index(settingIndex));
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
