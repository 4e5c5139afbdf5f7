#pragma once

#include <QTabWidget>

// The pages' tab widget, with a tab bar that shows titles whole whenever they fit.
class pageTabWidget : public QTabWidget {
    Q_OBJECT

public:
    explicit pageTabWidget(QWidget* parent = nullptr);
};
