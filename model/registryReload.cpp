/*
 * Replays loading for the registry-stored settings alone: each is first reset without its registry
 * text, then the registry is applied under the new key.
 */
#include "model/registryReload.h"

#include "machine/platformRegistry.h"
#include "model/settingsCore.h"

QList<int> reloadRegistryLayer(settingsCore& core, const machineTarget& target, const QString& adapterKey)
{
    settingValues& values = core.values();
    QList<int> registrySettings;
    for (int setting = 0; setting < values.count(); ++setting) {
        if (values.description(setting).registryKey.isEmpty())
            continue;
        registrySettings.append(setting);
        // The null registry text makes restoreLoaded skip that layer; otherwise the former
        // adapter's value would stay wherever the new key has none.
        values.setStoredTexts(setting, values.storedText(setting), QString(), values.layer(setting));
        values.restoreLoaded(setting);
    }
    // The registry stays at hand until every value is read, as at loading.
    const auto registryReads = platform::beginRegistryReads(target);
    core.applyRegistry(target, adapterKey);
    return registrySettings;
}
