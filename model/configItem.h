#pragma once

#include <QDomNode>
#include <QString>

class QGroupBox;
class QWidget;
class drvTuner;
class itemType;

// One setting: its registry binding, its editor, and its starting value taken from the
// description, then the previous configuration file, then the registry.
class configItem {
public:
    configItem(const QDomNode& item, const QDomNode& configPrivate, const QString& adapterKey, drvTuner* panel);
    ~configItem();
    configItem(const configItem&) = delete;
    configItem& operator=(const configItem&) = delete;

    int itemKind() const { return kind; }
    bool hasLabel() const;
    QWidget* widget() const;
    QGroupBox* groupBox() const;
    QString& displayName();
    void restoreDefault();
    bool isModified() const;
    bool hasRegistryValue() const { return !registryKey.isEmpty(); }
    // Writes the value to the registry under `adapterKey`; false when it was not written.
    bool writeRegistry(const QString& adapterKey);
    QString& mangledName();
    QString valueText() const;
    void appendValueText(QDomNode element) const;
    QString& sourceName();
    QString typeName() const;
    itemType* editorOf() const { return editor; }

private:
    QString registryKey;
    int registryType = 4;
    QString name;
    int kind = 5;
    itemType* editor = nullptr;
    drvTuner* panel = nullptr;
};
