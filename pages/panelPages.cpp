#include "pages/panelPages.h"

#include "model/settingsCore.h"
#include "pages/tab.h"

#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

panelPages::panelPages(settingsCore& core, QTabWidget* tabWidget, saveFlagHolder* panel) : tabWidget(tabWidget)
{
    const int count = int(core.description().pages.size());
    tabs.reserve(count);
    // Qt's tab bar lays out all its tabs on every insertion, so n tabs cost n² tab layouts; a hidden
    // tab costs that layout little. Every tab but the first (the current one) goes in hidden, and
    // all are shown once they are in: the bar is laid out once, when it is shown.
    QTabBar* bar = tabWidget->tabBar();
    for (int index = 0; index < count; ++index) {
        auto* page = new tab(panel);
        page->takePage(core, index);
        auto* scrollArea = new QScrollArea;
        scrollArea->setWidget(page);
        const int at = tabWidget->addTab(scrollArea, page->name());
        if (at > 0)
            bar->setTabVisible(at, false);
        tabs.append(page);
    }
    for (int index = 1; index < count; ++index)
        bar->setTabVisible(index, true);
    connect(tabWidget, &QTabWidget::currentChanged, this, &panelPages::buildPage);
}

void panelPages::buildPage(int index)
{
    if (index < 0 || index >= tabs.size() || tabs.at(index)->isBuilt())
        return;
    tab* page = tabs.at(index);
    auto* scrollArea = static_cast<QScrollArea*>(tabWidget->widget(index));
    // Built apart and put back, as a page built at loading is: it takes its preferred size, and
    // its widgets show with it at once.
    scrollArea->takeWidget();
    page->buildWidgets();
    page->resize(page->sizeHint());
    scrollArea->setWidget(page);
    emit pageBuilt(index);
}
