#pragma once

#include "editors/itemType.h"

class QSpinBox;

// An integer setting within the Min to Max range of its description.
class spinBoxItem : public itemType {
    Q_OBJECT

public:
    spinBoxItem(settingValues& values, int setting, saveFlagHolder* panel);

    void showValue() override;

public slots:
    void setValue(int val);

private:
    void createWidget();

    QSpinBox* spinBox = nullptr;
};
