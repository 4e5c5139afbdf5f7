#pragma once

#include <QObject>
#include <QString>

class QWidget;
class saveFlagHolder;
class settingValues;
struct settingDescription;

// The editor of one setting: a view that shows the setting's value kept in the settings' values,
// passes the widget's changes there and reports every change to the panel.
class itemType : public QObject {
    Q_OBJECT

public:
    // The editor of `setting` in `values`; whoever owns the values keeps the editor following them
    // through showValue.
    itemType(settingValues& values, int setting, saveFlagHolder* panel);
    ~itemType() override;

    // The same for every kind: each works on the setting's value in the settings' values.
    QString valueText();
    void setValueText(const QString& text);
    void restoreDefault();
    QString typeName();
    const QString& displayName();

    QWidget* widget() const { return editorWidget; }
    const QString& mangledName() const;
    bool isModified() const;
    const QString& sourceName() const;
    int setting() const { return settingIndex; }
    const settingDescription& description() const;

    // Brings the widget to the setting's value; a widget that changes reports back through its slot.
    virtual void showValue() = 0;

signals:
    // Declared for the panel's interface; changes are reported through setSaveFlag instead.
    void panelSave(bool val);

protected:
    // The widget's tool tip and enabled state, as described.
    void applyToolTip();
    void applyEnabled();
    // Tells the panel that there is something to save.
    void reportChange();

    settingValues& values;
    const int settingIndex;
    QWidget* editorWidget = nullptr;
    bool enabled = true;
    saveFlagHolder* panel = nullptr;
};
