#pragma once

#include "machine/registryTypes.h"
#include "model/editorKind.h"
#include "model/layoutNode.h"
#include "xml/xmlPosition.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// One check box of a bit field: the bit it stands for and how it is shown.
struct bitDescription {
    QString label;  // the BitItem's "Name"; empty in numbered mode
    QString toolTip;
    int position = 0;  // the bit number; boxes with the same position add up
    bool enabled = true;
};

// Everything the description says about one setting, read once. Texts keep the difference between
// an absent attribute (null) and an empty one. The flags lie together at the end, so that a large
// description's array of settings holds no padding between them.
struct settingDescription {
    editorKind kind = editorKind::unknown;
    xmlPosition position;  // where its Item element starts
    int registryType = int(platform::regDword); // REG_DWORD or REG_BINARY
    QString name;         // "Name"; null when absent
    QString genName;      // "GenName"; null when absent
    QString mangledName;  // "MangledName" without spaces, or a random name when absent
    QString toolTip;      // the ToolTip text, or the mangled name without one
    QString registryKey;  // "RegistryKey"; null or empty: stored in the configuration file

    // Combo box: the entries' labels and the default entry.
    QStringList choices;
    int defaultIndex = 0;
    // Spin box: the range as described and the default (not yet clamped).
    int minimum = 0;
    int maximum = 0;
    int defaultNumber = 0;
    // Line edit: the Format as written (null when absent), the validator's range when it has one
    // (see hasValidatorBottom and hasValidatorTop), and the default text.
    QString format;
    int validatorBottom = 0;
    int validatorTop = 0;
    QString defaultText;
    // Bit field: the boxes in creation order, their arrangement, and in numbered mode the start
    // states as (box index, state), applied in this order after the defaults.
    std::vector<bitDescription> bitItems;
    layoutNode bitLayout;
    std::vector<std::pair<int, bool>> startStates;

    bool enabled = true;  // false when "Enabled" is exactly "N"
    // Check box and bit field: the default state.
    bool defaultState = false;
    bool hasValidatorBottom = false;
    bool hasValidatorTop = false;
    bool numbered = false;  // a bit field of Number boxes named by its Prefix

    // The name in generated source: GenName when given, else Name.
    const QString& sourceName() const { return genName.isNull() ? name : genName; }
    // The widget shows a label in front of it (combo box, line edit, spin box).
    bool hasLabel() const { return kind == editorKind::comboBox || kind == editorKind::lineEdit || kind == editorKind::spinBox; }
    // The name as a message shows it: withoutMnemonic(name); the mangled name when the setting has none.
    QString shownName() const;
    // The value's type in generated source.
    QString typeName() const;
};

// A setting's or page's name as shown: without the mnemonic "&" ("&&" stays one "&"; a lone "&" at
// the end is dropped, as a widget shows it).
QString withoutMnemonic(const QString& name);
