#pragma once

#include <QTabBar>

// The tab bar of the pages. Qt 6.4's bar asks for one pixel less than its tabs take when titles
// elide, so two short titles got scroll arrows and a single one showed no title at all; this bar
// asks for the width its tabs take.
class pageTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit pageTabBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
