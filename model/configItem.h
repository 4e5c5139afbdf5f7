#pragma once

#include <QDomNode>
#include <QString>

#include <memory>

class QGroupBox;
class QWidget;
class drvTuner;
class itemType;
class storedElementIndex;

// One setting: its registry binding, its editor, and its starting value taken from the
// description, then the previous configuration file, then the registry.
class configItem {
public:
    // Editor kind of an Item whose type is unknown or missing; such an item has no editor.
    static constexpr int unknownKind = 5;
    static constexpr int bitsKind = 4;

    configItem(const QDomNode& item, const QDomNode& configPrivate, const QString& adapterKey, drvTuner* panel);
    // The same, with the stored elements already indexed once for every setting of the description.
    configItem(const QDomNode& item, const storedElementIndex& stored, const QString& adapterKey, drvTuner* panel);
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
    itemType* editorOf() const { return editor.get(); }

private:
    void createEditor(const QDomNode& item, const QString& typeText);
    void applyStoredValue(const storedElementIndex& stored);
    void applyRegistryValue(const QString& adapterKey);

    QString registryKey;
    int registryType = 4;
    QString name;
    int kind = unknownKind;
    std::unique_ptr<itemType> editor;
    drvTuner* panel = nullptr;
};
