#pragma once

#include "editors/itemType.h"

class QComboBox;

// A choice among the listed entries; the stored value is the entry's index, never its text.
class comboBoxItem : public itemType {
    Q_OBJECT

public:
    comboBoxItem(settingValues& values, int setting, saveFlagHolder* panel);

    void showValue() override;

public slots:
    void setIndex(int index);

private:
    void createWidget();

    QComboBox* comboBox = nullptr;
};
