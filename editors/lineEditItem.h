#pragma once

#include "editors/itemType.h"

class QLineEdit;

// Free text, or an integer when the Format is "Int"; the value is taken when editing finishes.
class lineEditItem : public itemType {
    Q_OBJECT

public:
    lineEditItem(const QDomNode& item, drvTuner* panel);

    QString valueText() override;
    void setValueText(const QString& text) override;
    void restoreDefault() override;
    QString typeName() override;

public slots:
    void setData();

private:
    QLineEdit* lineEdit = nullptr;
    QString current;
    QString defaultValue;
    QString format;
};
