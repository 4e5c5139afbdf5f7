#pragma once

#include <QDomNode>
#include <QObject>
#include <QString>

class QWidget;
class drvTuner;

// The editor of one setting: builds its widget from the Item element, converts its value to and
// from text, restores its default and reports every change to the panel.
class itemType : public QObject {
    Q_OBJECT

public:
    itemType(const QDomNode& item, drvTuner* panel);
    ~itemType() override = default;

    virtual QString valueText() = 0;
    virtual void setValueText(const QString& text) = 0;
    virtual void restoreDefault() = 0;
    virtual QString typeName();
    virtual QString& displayName();

    QWidget* widget() const { return editorWidget; }
    QString& mangledName() { return mangled; }
    bool isModified() const { return modified; }
    QString& sourceName();

signals:
    // Declared for the panel's interface; changes are reported through setSaveFlag instead.
    void panelSave(bool val);

protected:
    void applyToolTip(const QDomNode& item);
    void applyEnabled(const QDomNode& item);
    // Marks the editor modified and tells the panel that there is something to save.
    void reportChange();

    QWidget* editorWidget = nullptr;
    QString name;
    QString genName;
    QString mangled;
    bool enabled = true;
    bool modified = false;
    drvTuner* panel = nullptr;
};
