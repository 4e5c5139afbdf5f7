#pragma once

#include "editors/itemType.h"

#include <QStringList>

class QComboBox;

// A choice among the listed entries; the stored value is the entry's index, never its text.
class comboBoxItem : public itemType {
    Q_OBJECT

public:
    comboBoxItem(const QDomNode& item, drvTuner* panel);

    QString valueText() override;
    void setValueText(const QString& text) override;
    void restoreDefault() override;

public slots:
    void setIndex(int index);

private:
    QComboBox* comboBox = nullptr;
    int currentIndex = 0;
    QStringList entries;
    int defaultIndex = 0;
};
