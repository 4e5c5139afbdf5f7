#pragma once

#include <QString>

// One generated setting: what the description says about it, where a value is stored for it
// before the run, and the value the save run gives it.
struct benchSetting {
    enum class editor { checkBox, comboBox, spinBox, lineEdit, bits };
    enum class storage { nowhere, registry, configFile };

    editor kind = editor::checkBox;
    QString name;
    QString mangledName;
    QString genName;
    QString registryKey;  // empty: the setting lives in the configuration file
    bool binary = false;  // REG_BINARY rather than REG_DWORD
    int bitCount = 8;     // of a bit field
    QString toolTip;      // empty: none
    storage storedIn = storage::nowhere;
    QString storedText;   // the stored value: a number in the registry, a text in the file
    QString editedText;   // the value text every setting has when saved
};
