#pragma once

#include "editors/itemType.h"

class QCheckBox;

// A yes/no setting shown as a check box carrying the setting's name; its value text is "1" or "0".
class checkBoxItem : public itemType {
    Q_OBJECT

public:
    checkBoxItem(const QDomNode& item, drvTuner* panel);

    QString valueText() override;
    void setValueText(const QString& text) override;
    void restoreDefault() override;
    QString typeName() override;

public slots:
    void setState(int state);

private:
    QCheckBox* checkBox = nullptr;
    bool current = false;
    bool defaultValue = false;
};
