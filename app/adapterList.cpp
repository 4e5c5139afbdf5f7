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
                text += tr(" -- Primary Device");
            deviceCombo->addItem(text);
            const QString description = ::adapterDescription(machine, adapterNames.at(i));
            adapterDescriptions.append(description);
            // The entry keeps the key; the driver's name for the adapter is a hover away.
            deviceCombo->setItemData(int(i), description.isEmpty() ? adapterNames.at(i) : description + QLatin1Char('\n') + adapterNames.at(i),
                                     Qt::ToolTipRole);
        }
        const auto showToolTip = [this](int index) { deviceCombo->setToolTip(deviceCombo->itemData(index, Qt::ToolTipRole).toString()); };
        connect(deviceCombo, &QComboBox::currentIndexChanged, deviceCombo, showToolTip);
        showToolTip(deviceCombo->currentIndex());
        return true;
    }
    primaryAdapterIndex = 0;
    adapterNames.append(QStringLiteral("Unable to retrieve adapters"));
    adapterDescriptions.append(QString());
    deviceCombo->addItem(tr("Unable to retrieve adapters"));
    deviceCombo->setEnabled(false);
    return false;
}

QString drvTuner::adapterDescription(int index) const
{
    if (index < 0 || index >= adapterNames.size())
        return QString();
    const QString& description = adapterDescriptions.value(index);
    const QString key = adapterDisplayText(adapterNames.at(index));
    if (description.isEmpty())
        return tr("adapter %1").arg(key);
    // Two adapters of one kind are told apart by their keys.
    if (adapterDescriptions.count(description) > 1)
        return tr("adapter \"%1\" (%2)").arg(description, key);
    return tr("adapter \"%1\"").arg(description);
}
