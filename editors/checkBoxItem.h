#pragma once

#include "editors/itemType.h"

class QCheckBox;

// A yes/no setting shown as a check box carrying the setting's name; its value text is "1" or "0".
class checkBoxItem : public itemType {
    Q_OBJECT

public:
    checkBoxItem(settingValues& values, int setting, saveFlagHolder* panel);

    void showValue() override;

public slots:
    void setState(int state);

private:
    void createWidget();

    QCheckBox* checkBox = nullptr;
};
