#pragma once

#include "model/valueLayer.h"

#include <QString>

struct settingDescription;

// Where a setting's value is stored: a registry value under the adapter's key, or an element of the
// configuration file; each view words it its own way.
struct settingPlace {
    bool inRegistry = false;
    QString name;  // the registry value's name, or the element's name
};
settingPlace placeOfSetting(const settingDescription& described);

// Where a setting lives: "Registry: NAME (REG_DWORD) of ADAPTER" for a registry-stored one, where
// `adapter` names the adapter ("the selected adapter"), else "File: element NAME of CONFIGFILE".
QString settingPlaceText(const settingDescription& described, const QString& adapter, const QString& configFileName);

// Where the setting's current value came from: "Value from the registry", "Value from the
// configuration file", "Value from the default", or a change not saved yet.
QString valueSourceText(valueLayer layer);
