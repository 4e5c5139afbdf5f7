#pragma once

#include "editors/itemType.h"

class QLineEdit;

// Free text, or an integer when the Format is "Int"; the value is taken when editing finishes.
class lineEditItem : public itemType {
    Q_OBJECT

public:
    lineEditItem(settingValues& values, int setting, saveFlagHolder* panel);

    void showValue() override;

public slots:
    void setData();

private:
    void createWidget();

    QLineEdit* lineEdit = nullptr;
};
