#pragma once

#include "model/editorKind.h"

#include <QString>

#include <memory>

class QGroupBox;
class QWidget;
class saveFlagHolder;
class itemType;
class settingValues;

// One setting on a page: its place in the settings' values and its editor.
class configItem {
public:
    static constexpr int bitsKind = int(editorKind::bits);

    // The item of `setting` in `values`, with the editor of its kind.
    configItem(settingValues& values, int setting, saveFlagHolder* panel);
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
    const QString& mangledName() const;
    QString valueText() const;
    const QString& sourceName() const;
    QString typeName() const;
    itemType* editorOf() const { return editor.get(); }
    int setting() const { return settingIndex; }

private:
    int kind;
    int settingIndex;
    std::unique_ptr<itemType> editor;
};
