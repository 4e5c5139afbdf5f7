/*
 * Watches the device combo box and, when its index changes, reads the registry-stored settings
 * again under the new adapter's key, unless unsaved registry edits lead the user to decide
 * otherwise. loadedIndex is the adapter whose values the panel shows. It moves on only once the
 * question is settled, so staying or a failed save can put the box back to it.
 */
#include "app/adapterSwitch.h"

#include "app/drvTuner.h"
#include "app/viewState.h"
#include "export/pendingChanges.h"
#include "machine/adapters.h"
#include "model/registryReload.h"
#include "model/settingsCore.h"
#include "model/userDialog.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

adapterSwitch::adapterSwitch(drvTuner& panel, viewState& view) : QObject(&panel), panel(panel), view(view)
{
    loadedIndex = panel.adapterCombo()->currentIndex();
    connect(panel.adapterCombo(), &QComboBox::currentIndexChanged, this, &adapterSwitch::adapterChosen);
}

bool adapterSwitch::hasUnsavedRegistryChanges() const
{
    const settingsCore& core = *panel.settings();
    const QList<pendingChange> changes = pendingChanges(core, QString(), QString());
    return std::any_of(changes.begin(), changes.end(), [&core](const pendingChange& change) {
        // Only settings with a registry key count; edits to the others do not hold up a switch.
        return !core.description().settings.at(std::size_t(change.setting)).registryKey.isEmpty();
    });
}

void adapterSwitch::selectQuietly(int index)
{
    // Without the block, setting the index would emit currentIndexChanged and enter
    // adapterChosen() again.
    const QSignalBlocker blocker(panel.adapterCombo());
    panel.adapterCombo()->setCurrentIndex(index);
}

void adapterSwitch::adapterChosen(int index)
{
    const QStringList& keys = panel.adapterKeys();
    if (index < 0 || index >= keys.size() || index == loadedIndex || !panel.settings())
        return;
    if (hasUnsavedRegistryChanges()) {
        const QString from = panel.adapterDescription(loadedIndex);
        const QString to = panel.adapterDescription(index);
        const userDialog::choice chosen = askSaveDiscardOrStay(
            tr("Settings stored in the registry have changes not saved to %1. Save them to it before switching to %2, "
               "discard them, or stay on %1?")
                .arg(from, to));
        if (chosen == userDialog::choice::stay) {
            selectQuietly(loadedIndex);
            return;
        }
        if (chosen == userDialog::choice::save) {
            // Written under the adapter the changes were made for; a failed save stays there.
            selectQuietly(loadedIndex);
            // A save the user cancels also returns something other than fileOk, and the panel then
            // remains on the old adapter.
            if (panel.writeConfigFile() != fileOk)
                return;
            selectQuietly(index);
        }
    }
    loadedIndex = index;
    view.recordLoaded(reloadRegistryLayer(*panel.settings(), panel.context().machine, keys.at(index)));
}
