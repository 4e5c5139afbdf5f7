/*
 * Puts in its own tab bar at construction, since setTabBar must come before the first page.
 */
#include "app/pageTabWidget.h"

#include "app/pageTabBar.h"

pageTabWidget::pageTabWidget(QWidget* parent) : QTabWidget(parent) { setTabBar(new pageTabBar(this)); }
