#pragma once

// The editor a setting gets, chosen by the Type of its ItemType element. The numbers are the kind
// codes of the description format and are kept.
enum class editorKind {
    checkBox = 0,  // "CheckBox", and "BitItem" used as an Item's type
    comboBox = 1,
    lineEdit = 2,
    spinBox = 3,
    bits = 4,
    unknown = 5,  // any other type, and an Item without ItemType: no editor, left out
};
