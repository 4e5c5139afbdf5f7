#include "pages/panelPages.h"

#include "model/settingsCore.h"
#include "pages/tab.h"

#include "pages/pageTabWidget.h"

#include <QScrollArea>

panelPages::panelPages(settingsCore& core, pageTabWidget* tabWidget, saveFlagHolder* panel) : tabWidget(tabWidget)
{
    const int count = int(core.description().pages.size());
    tabs.reserve(count);
    for (int index = 0; index < count; ++index) {
        auto* page = new tab(panel);
        page->takePage(core, index);
        auto* scrollArea = new QScrollArea;
        scrollArea->setWidget(page);
        tabWidget->addTab(scrollArea, page->name());
        tabs.append(page);
    }
    connect(tabWidget, &pageTabWidget::currentChanged, this, &panelPages::buildPage);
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
