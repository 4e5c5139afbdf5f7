#pragma once

#include "editors/itemType.h"

class QSpinBox;

// An integer setting within the Min to Max range of its description.
class spinBoxItem : public itemType {
    Q_OBJECT

public:
    spinBoxItem(const QDomNode& item, drvTuner* panel);

    QString valueText() override;
    void setValueText(const QString& text) override;
    void restoreDefault() override;

public slots:
    void setValue(int val);

private:
    QSpinBox* spinBox = nullptr;
    int current = 0;
    int defaultValue = 0;
    int minimum = 0;
    int maximum = 0;
};
