#include "model/settingsCore.h"

#include "machine/latin1Text.h"
#include "machine/registry.h"
#include "machine/registryValueReader.h"
#include "machine/windowsDirectory.h"
#include "model/backedVector.h"
#include "model/detachedText.h"
#include "model/storedElementIndex.h"
#include "xml/pooledTexts.h"

#include <algorithm>

settingsCore::settingsCore(descriptionData description)
    : data(std::move(description)), settingValueSet(std::make_unique<settingValues>(data.settings)),
      seenRegistryTexts(backedVector<std::optional<std::string>>(data.settings.size()))
{
}

void settingsCore::applyPreviousFile(storedElementIndex& stored)
{
    for (int setting = 0; setting < values().count(); ++setting) {
        const QString& elementName = data.settings[std::size_t(setting)].mangledName;
        // An empty name would match the first element of any name.
        if (elementName.isEmpty())
            continue;
        // The lookup ignores consumed marks: two settings with the same name both take the same
        // element.
        const int element = stored.first(elementName);
        if (element < 0)
            continue;
        const QString& text = stored.text(element);
        // A text the setting cannot take stays unconsumed, so the save carries it over unchanged.
        if (!values().setValueText(setting, text, valueLayer::previousFile)) {
            unshown.append({setting, text});
            continue;
        }
        stored.markConsumed(element);
    }
}

void settingsCore::keepUnconsumed(const storedElementIndex& stored)
{
    // A later element of a consumed element's name would hide the saved value from the next load.
    // A setting consumes only the first element of its name, so an element is one of those exactly
    // when the first of its name was consumed.
    for (int element = 0; element < stored.count(); ++element) {
        if (!stored.isConsumed(stored.firstOfName(element)))
            unconsumed.append({detachedText(stored.name(element)), detachedText(stored.text(element))});
    }
}

void settingsCore::applyRegistry(const machineTarget& target, const QString& adapterKey)
{
    seenAdapterKey = adapterKey;
    // Every registry setting's value asked for at once, by the names a save writes too.
    const std::vector<std::string>& names = registryValueNames();
    // Room for every setting at once: only the part the registry settings take is ever touched.
    std::vector<registryValueRequest> requests;
    std::vector<int> askedSettings;
    requests.reserve(std::size_t(values().count()));
    askedSettings.reserve(std::size_t(values().count()));
    for (int setting = 0; setting < values().count(); ++setting) {
        const std::string& name = names[std::size_t(setting)];
        if (name.empty())
            continue;
        requests.push_back({&name, data.settings[std::size_t(setting)].registryType});
        askedSettings.push_back(setting);
    }
    // The texts, mostly a few characters each, in a few blocks rather than an allocation each.
    pooledTexts pool;
    registryReader(target).readEach(adapterKey, requests, [&](std::size_t request, std::string& seen) {
        const int setting = askedSettings[request];
        const QString text = pool.keptLatin1(QByteArrayView(seen.data(), qsizetype(seen.size())));
        seenRegistryTexts[std::size_t(setting)] = std::move(seen);
        if (!values().setValueText(setting, text, valueLayer::registry))
            unshown.append({setting, text});
    });
}

void settingsCore::markRegistryUnread()
{
    for (int setting = 0; setting < values().count(); ++setting) {
        if (!data.settings[std::size_t(setting)].registryKey.isEmpty())
            values().setRegistryUnread(setting);
    }
}

void settingsCore::forgetStoredLayers()
{
    for (int setting = 0; setting < values().count(); ++setting)
        values().putState(setting, values().initialState(setting));
    unconsumed.clear();
    unshown.clear();
    content.reset();
    // Emptied in place, not cleared: registrySeen and applyRegistry index one entry per setting.
    std::fill(seenRegistryTexts.begin(), seenRegistryTexts.end(), std::nullopt);
    unreadablePreviousFile = false;
}

const std::vector<std::string>& settingsCore::registryValueNames() const
{
    if (registryNames.size() != data.settings.size()) {
        registryNames.resize(data.settings.size());
        for (std::size_t setting = 0; setting < data.settings.size(); ++setting) {
            const QString& name = data.settings[setting].registryKey;
            if (!name.isEmpty())
                registryNames[setting] = latin1Text(name);
        }
    }
    return registryNames;
}

QString settingsCore::configDirectory(const machineTarget& target) const
{
    return sysPath.isNull() ? windowsDirectory(target) : sysPath;
}

QList<int> settingsCore::allSettings() const
{
    QList<int> settings;
    for (const pageDescription& page : data.pages)
        settings.append(page.settings);
    return settings;
}
