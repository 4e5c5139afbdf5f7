#include "model/settingPlace.h"

#include "machine/platformRegistry.h"
#include "model/settingDescription.h"

settingPlace placeOfSetting(const settingDescription& described)
{
    return described.registryKey.isEmpty() ? settingPlace{false, described.mangledName} : settingPlace{true, described.registryKey};
}

QString settingPlaceText(const settingDescription& described, const QString& adapter, const QString& configFileName)
{
    const settingPlace place = placeOfSetting(described);
    if (place.inRegistry) {
        const QString type = described.registryType == int(platform::regBinary) ? QStringLiteral("REG_BINARY") : QStringLiteral("REG_DWORD");
        return QStringLiteral("Registry: %1 (%2) of %3").arg(place.name, type, adapter);
    }
    return QStringLiteral("File: element %1 of %2").arg(place.name, configFileName);
}

QString valueSourceText(valueLayer layer)
{
    switch (layer) {
    case valueLayer::registry:
        return QStringLiteral("Value from the registry");
    case valueLayer::previousFile:
        return QStringLiteral("Value from the configuration file");
    case valueLayer::described:
        return QStringLiteral("Value from the default");
    case valueLayer::edited:
        break;
    }
    return QStringLiteral("Value changed here, not saved yet");
}
