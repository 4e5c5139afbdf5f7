/*
 * Gives each shared word one QString constant, so that a misspelt identifier fails to compile
 * where a misspelt literal would just match nothing. The constants are inline variables, one
 * object each for the whole program however many files include the header, and QStringLiteral lays
 * out their data at compile time. Most identifiers are the text with its first letter in lower
 * case. An identifier can be renamed freely, but changing a text changes what is matched in files
 * that already exist.
 */
#pragma once

#include <QString>

// The fixed element, attribute and keyword names shared by the description, the configuration
// file and the source generator. Compared exactly and case-sensitively.
namespace names {
inline const QString tab = QStringLiteral("Tab");
inline const QString item = QStringLiteral("Item");
inline const QString name = QStringLiteral("Name");
inline const QString type = QStringLiteral("Type");
inline const QString itemType = QStringLiteral("ItemType");
inline const QString checkBox = QStringLiteral("CheckBox");
inline const QString comboBox = QStringLiteral("ComboBox");
inline const QString spinBox = QStringLiteral("SpinBox");
inline const QString lineEdit = QStringLiteral("LineEdit");
inline const QString bits = QStringLiteral("Bits");
inline const QString bitItem = QStringLiteral("BitItem");
inline const QString position = QStringLiteral("Position");
inline const QString prefix = QStringLiteral("Prefix");
inline const QString number = QStringLiteral("Number");
inline const QString error = QStringLiteral("Error");
inline const QString value = QStringLiteral("Value");
inline const QString group = QStringLiteral("Group");
inline const QString layout = QStringLiteral("Layout");
inline const QString horiz = QStringLiteral("Horiz");
inline const QString vert = QStringLiteral("Vert");
inline const QString mangledName = QStringLiteral("MangledName");
inline const QString genName = QStringLiteral("GenName");
inline const QString format = QStringLiteral("Format");
inline const QString toolTip = QStringLiteral("ToolTip");
// `default` is a C++ keyword, hence the longer identifier; the text is the bare word.
inline const QString defaultMarker = QStringLiteral("Default");
// The one text here that starts with a lower-case letter; capitalised like the others it would no
// longer match.
inline const QString kelpDef = QStringLiteral("kelpDef");
inline const QString orientation = QStringLiteral("Orientation");
inline const QString enabled = QStringLiteral("Enabled");
inline const QString depend = QStringLiteral("Depend");
inline const QString registryKey = QStringLiteral("RegistryKey");
inline const QString registryType = QStringLiteral("RegistryType");
inline const QString sysPath = QStringLiteral("SysPath");
inline const QString min = QStringLiteral("Min");
inline const QString max = QStringLiteral("Max");
inline const QString intFormat = QStringLiteral("Int");
inline const QString strFormat = QStringLiteral("Str");
inline const QString x = QStringLiteral("X");
inline const QString y = QStringLiteral("Y");
inline const QString width = QStringLiteral("Width");
inline const QString height = QStringLiteral("Height");
inline const QString openGL = QStringLiteral("OpenGL");
inline const QString privateSection = QStringLiteral("Private");
inline const QString preferences = QStringLiteral("Preferences");
// Each doubled backslash is one in the string. It ends with one, so a key name joined to it needs
// none of its own in front.
inline const QString videoKeyPart = QStringLiteral("CurrentControlSet\\Control\\Video\\");
}  // namespace names
