#include "pages/panelPages.h"

#include "model/settingsCore.h"
#include "pages/pageTabWidget.h"
#include "pages/tab.h"

#include <QScrollArea>

panelPages::panelPages(settingsCore& core, pageTabWidget* tabWidget, saveFlagHolder* panel) : tabWidget(tabWidget)
{
    const int count = int(core.description().pages.size());
    tabs.reserve(count);
    // A page gets its scroll area when its tab is first shown or asked for its widget: every
    // scroll area posts a layout request as it is made, and Qt compares each posted request with
    // all those still waiting, so making them all at once would cost the square of the pages.
    tabWidget->setPageMaker([this](int index) {
        auto* scrollArea = new QScrollArea;
        // Tab goes from the tabs straight to the page's first editor.
        scrollArea->setFocusPolicy(Qt::NoFocus);
        scrollArea->setWidget(tabs.at(index));
        return scrollArea;
    });
    for (int index = 0; index < count; ++index) {
        auto* page = new tab(panel);
        page->takePage(core, index);
        tabs.append(page);
        // The tool tip holds the whole name, which the tab shortens when many pages share the bar.
        const int added = tabWidget->addTab(page->name());
        tabWidget->setTabToolTip(added, page->name());
    }
    connect(tabWidget, &pageTabWidget::currentChanged, this, &panelPages::buildPage);
}

panelPages::~panelPages()
{
    // Pages never shown are in no scroll area yet; the tab widget owns the others.
    for (tab* page : tabs) {
        if (!page->parent())
            delete page;
    }
    tabWidget->setPageMaker(nullptr);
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
