/*
 * Creates the device combo box disabled, with one failure text that also goes into `adapterNames`,
 * and returns false.
 */
#include "app/drvTuner.h"
#include "machine/adapters.h"

#include <QComboBox>

bool drvTuner::fillAdapterList()
{
    primaryAdapterIndex = 0;
    deviceCombo = new QComboBox;
    const QString failure = QStringLiteral("Unable to retrieve adapters");
    adapterNames.append(failure);
    deviceCombo->addItem(failure);
    deviceCombo->setEnabled(false);
    return false;
}
