#include "model/settingsCore.h"

#include "machine/registry.h"
#include "machine/windowsDirectory.h"
#include "model/detachedText.h"
#include "model/names.h"
#include "model/storedElementIndex.h"

#include <QDomElement>

settingsCore::settingsCore(descriptionData description)
    : data(std::move(description)), settingValueSet(std::make_unique<settingValues>(data.settings))
{
}

void settingsCore::applyPreviousFile(const storedElementIndex& stored)
{
    for (int setting = 0; setting < values().count(); ++setting) {
        const QString& elementName = data.settings[std::size_t(setting)].mangledName;
        // An empty name would match the first element of any name.
        if (elementName.isEmpty())
            continue;
        QDomElement element = stored.first(elementName);
        if (element.isNull())
            continue;
        values().setValueText(setting, element.text(), valueLayer::previousFile);
        // Consumed even when the text is dropped, so the writer does not carry it over.
        element.setAttribute(names::processed, QStringLiteral("1"));
    }
}

void settingsCore::keepUnconsumed(const QDomElement& configPrivate)
{
    for (QDomElement stored = configPrivate.firstChildElement(); !stored.isNull(); stored = stored.nextSiblingElement()) {
        if (!stored.hasAttribute(names::processed))
            unconsumed.append({detachedText(stored.tagName()), detachedText(stored.text())});
    }
}

void settingsCore::applyRegistry(const machineTarget& target, const QString& adapterKey)
{
    for (int setting = 0; setting < values().count(); ++setting) {
        const settingDescription& described = data.settings[std::size_t(setting)];
        if (described.registryKey.isEmpty())
            continue;
        QString text;
        if (registryRead(target, adapterKey, described.registryKey, described.registryType, &text))
            values().setValueText(setting, text, valueLayer::registry);
    }
}

void settingsCore::markRegistryUnread()
{
    for (int setting = 0; setting < values().count(); ++setting) {
        if (!data.settings[std::size_t(setting)].registryKey.isEmpty())
            values().setRegistryUnread(setting);
    }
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
