#pragma once

#include "model/editorKind.h"

#include <QDomNode>
#include <QString>

#include <memory>

class QGroupBox;
class QWidget;
class saveFlagHolder;
class itemType;
class settingValues;
class settingsCore;

// One setting on a page: its place in the settings' values and its editor.
class configItem {
public:
    // Editor kind of an Item whose type is unknown or missing; such an item has no editor.
    static constexpr int unknownKind = int(editorKind::unknown);
    static constexpr int bitsKind = int(editorKind::bits);

    // The item of `setting` in `values`, with its editor.
    configItem(settingValues& values, int setting, saveFlagHolder* panel);
    // An item of its own: the Item element read with values of its own, which take the element of
    // `configPrivate` named by its mangled name and then its registry value under `adapterKey`.
    configItem(const QDomNode& item, const QDomNode& configPrivate, const QString& adapterKey, saveFlagHolder* panel);
    ~configItem();
    configItem(const configItem&) = delete;
    configItem& operator=(const configItem&) = delete;

    int itemKind() const { return kind; }
    bool hasLabel() const;
    QWidget* widget() const;
    QGroupBox* groupBox() const;
    const QString& displayName() const;
    void restoreDefault();
    bool isModified() const;
    bool hasRegistryValue() const;
    // Writes the value to the registry under `adapterKey`; false when it was not written.
    bool writeRegistry(const QString& adapterKey);
    const QString& mangledName() const;
    QString valueText() const;
    // Appends the value text to `element` when the setting is modified.
    void appendValueText(QDomNode element) const;
    const QString& sourceName() const;
    QString typeName() const;
    itemType* editorOf() const { return editor.get(); }
    int setting() const { return settingIndex; }

private:
    void createEditor(settingValues& values);

    std::unique_ptr<settingsCore> ownCore;
    QString name;
    int kind = unknownKind;
    int settingIndex = -1;
    std::unique_ptr<itemType> editor;
    saveFlagHolder* panel = nullptr;
};
