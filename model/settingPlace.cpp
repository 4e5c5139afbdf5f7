/*
 * Words a setting's storage place and the origin of its value for display. Whether the registry
 * key is empty alone decides between registry and file, and both the place and its text rest on
 * that one test in placeOfSetting.
 */
#include "model/settingPlace.h"

#include "machine/platformRegistry.h"
#include "model/settingDescription.h"

#include <QCoreApplication>

settingPlace placeOfSetting(const settingDescription& described)
{
    return described.registryKey.isEmpty() ? settingPlace{false, described.mangledName} : settingPlace{true, described.registryKey};
}

QString settingPlaceText(const settingDescription& described, const QString& adapter, const QString& configFileName)
{
    const settingPlace place = placeOfSetting(described);
    if (place.inRegistry) {
        const QString type = described.registryType == int(platform::regBinary) ? QStringLiteral("REG_BINARY") : QStringLiteral("REG_DWORD");
        // Passing the three texts to one arg call fills them in a single pass, so a "%2" inside a
        // name is not taken for a placeholder.
        return QCoreApplication::translate("settingPlace", "Registry: %1 (%2) of %3").arg(place.name, type, adapter);
    }
    return QCoreApplication::translate("settingPlace", "File: element %1 of %2").arg(place.name, configFileName);
}

QString valueSourceText(valueLayer layer)
{
    switch (layer) {
    case valueLayer::registry:
        return QCoreApplication::translate("settingPlace", "Value from the registry");
    case valueLayer::previousFile:
        return QCoreApplication::translate("settingPlace", "Value from the configuration file");
    case valueLayer::described:
        return QCoreApplication::translate("settingPlace", "Value from the default");
    case valueLayer::edited:
        // Leaves the switch for the return below it, which ends the function for a value outside
        // the enumeration as well.
        break;
    }
    return QCoreApplication::translate("settingPlace", "Value changed here, not saved yet");
}
