#include "app/drvTuner.h"
#include "machine/adapters.h"

#include <QComboBox>

bool drvTuner::fillAdapterList()
{
    primaryAdapterIndex = 0;
    deviceCombo = new QComboBox;
    // No adapter at all is a failure too: the writer and the loader need a selected entry.
    if (enumerateAdapters(machine, &primaryAdapterIndex, adapterNames) && !adapterNames.isEmpty()) {
        for (qsizetype i = 0; i < adapterNames.size(); ++i) {
            QString text = adapterDisplayText(adapterNames.at(i));
            if (i == primaryAdapterIndex)
                text += QStringLiteral(" -- Primary Device");
            deviceCombo->addItem(text);
        }
        return true;
    }
    primaryAdapterIndex = 0;
    const QString failure = QStringLiteral("Unable to retrieve adapters");
    adapterNames.append(failure);
    deviceCombo->addItem(failure);
    deviceCombo->setEnabled(false);
    return false;
}
