/*
 * Shows one page at a time under a tab bar, with the style deciding where bar, pane and page go.
 * The bar holds the current index and the tabs' titles, icons and tips; this widget holds the
 * pages in the same order, so an index means the same tab in both. A change of tab goes to the bar
 * first and comes back through its signal to showPage, which swaps the pages and then tells this
 * widget's own listeners. Pages may be made only when first asked for. Geometry is worked out
 * while the widget is visible, and painting relies on the pane rectangle kept from then.
 */
#include "pages/pageTabWidget.h"

#include "pages/pageTabBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

pageTabWidget::pageTabWidget(QWidget* parent) : QWidget(parent), bar(new pageTabBar(this))
{
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding, QSizePolicy::TabWidget));
    setFocusPolicy(Qt::TabFocus);
    // Focus given to this widget lands on the bar; keys the bar ignores come up to keyPressEvent
    // here.
    setFocusProxy(bar);
    // Placed by this widget once shown; a bar never placed would be sized to fit all its titles.
    bar->resize(0, 0);
    connect(bar, &pageTabBar::currentChanged, this, &pageTabWidget::showPage);
}

int pageTabWidget::addTab(QWidget* page, const QString& text)
{
    adopt(page);
    // Stored before the bar gets its tab: the first tab becomes current at once, and showPage must
    // then find the page at that index.
    pageWidgets.append(page);
    return bar->addTab(text);
}

int pageTabWidget::addTab(const QString& text)
{
    // The null entry keeps later indexes in step with the bar; widget() fills it through
    // pageMaker.
    pageWidgets.append(nullptr);
    return bar->addTab(text);
}

QWidget* pageTabWidget::widget(int index) const
{
    // Gives null for an index out of range, and also for a page not made yet, so the range is
    // checked before pageMaker is asked.
    QWidget* page = pageWidgets.value(index);
    if (page || !pageMaker || index < 0 || index >= count())
        return page;
    page = pageMaker(index);
    const_cast<pageTabWidget*>(this)->adopt(page);
    pageWidgets[index] = page;
    return page;
}

void pageTabWidget::adopt(QWidget* page)
{
    // Hidden before it joins, so that the pane shows only the current page.
    page->hide();
    // Ownership passes here: the page is deleted along with this widget unless it is given another
    // parent.
    page->setParent(this);
}

int pageTabWidget::currentIndex() const { return bar->currentIndex(); }

int pageTabWidget::indexOf(const QWidget* page) const { return pageWidgets.indexOf(page); }

QString pageTabWidget::tabText(int index) const { return bar->tabText(index); }

QIcon pageTabWidget::tabIcon(int index) const { return bar->tabIcon(index); }

void pageTabWidget::setTabIcon(int index, const QIcon& icon) { bar->setTabIcon(index, icon); }

QString pageTabWidget::tabToolTip(int index) const { return bar->tabToolTip(index); }

void pageTabWidget::setTabToolTip(int index, const QString& tip) { bar->setTabToolTip(index, tip); }

void pageTabWidget::setTabToolTipSource(std::function<QString(int index)> source)
{
    bar->setTabToolTipSource(std::move(source));
}

bool pageTabWidget::isTabEnabled(int index) const { return bar->isTabEnabled(index); }

void pageTabWidget::setTabEnabled(int index, bool enabled) { bar->setTabEnabled(index, enabled); }

Qt::TextElideMode pageTabWidget::elideMode() const { return bar->elideMode(); }

void pageTabWidget::setElideMode(Qt::TextElideMode mode) { bar->setElideMode(mode); }

void pageTabWidget::setCurrentIndex(int index) { bar->setCurrentIndex(index); }

QSize pageTabWidget::sizeHint() const
{
    // Pages not made yet are not shown yet either.
    QSize pages;
    for (const QWidget* page : pageWidgets) {
        if (page)
            pages = pages.expandedTo(page->sizeHint());
    }
    // The bar asks for little: with scroll buttons, any width shows its tabs.
    return framedSize(pages, bar->sizeHintWithin(200).boundedTo(QSize(200, 200)));
}

QSize pageTabWidget::minimumSizeHint() const
{
    // Starts from zero because a page with no minimum of its own reports -1, which must not count.
    QSize pages(0, 0);
    for (const QWidget* page : pageWidgets) {
        if (!page)
            continue;
        QSize least = page->minimumSizeHint();
        if (page->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            least.setWidth(0);
        if (page->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
            least.setHeight(0);
        pages = pages.expandedTo(least);
    }
    return framedSize(pages, bar->minimumSizeHint());
}

QSize pageTabWidget::framedSize(const QSize& pages, const QSize& tabs) const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.state = QStyle::State_None;
    // Bar above page: pages of 300 by 150 with a bar of 200 by 30 need 300 by 180, before the
    // style adds its frame.
    const QSize contents(std::max(pages.width(), tabs.width()), pages.height() + tabs.height());
    return style()->sizeFromContents(QStyle::CT_TabWidget, &option, contents, this);
}

bool pageTabWidget::event(QEvent* event)
{
    // Qt sends this when a child's size hint changes. The children are placed anew, and
    // updateGeometry passes the change on to the layout around this widget.
    if (event->type() == QEvent::LayoutRequest) {
        placeChildren();
        updateGeometry();
    }
    return QWidget::event(event);
}

void pageTabWidget::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    // The frame surrounds the pane alone, not the whole widget that initFrom put in the option.
    option.rect = panelRect;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void pageTabWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void pageTabWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Needed even if the size has not changed, since placeChildren does nothing while the widget
    // is hidden.
    placeChildren();
}

void pageTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        placeChildren();
    QWidget::changeEvent(event);
}

void pageTabWidget::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool backwards = event->key() == Qt::Key_Backtab || event->key() == Qt::Key_PageUp
                           || (event->key() == Qt::Key_Tab && event->modifiers() & Qt::ShiftModifier);
    const bool pageKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
                         || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    // Ignored keys go on to the parent, so plain Tab still moves focus and a lone tab does not
    // swallow Ctrl+Tab.
    if (!control || !pageKey || count() < 2) {
        event->ignore();
        return;
    }
    const int next = enabledAround(backwards ? -1 : 1);
    if (next >= 0)
        setCurrentIndex(next);
    // Hiding the old page can leave nothing focused; the bar then takes focus so that the next key
    // press still arrives here.
    if (!QApplication::focusWidget())
        bar->setFocus();
}

void pageTabWidget::initStyleOption(QStyleOptionTabWidgetFrame* option) const
{
    option->initFrom(this);
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option->shape = QTabBar::RoundedNorth;
    // The bar is never wider than the tab widget: its titles need not be measured beyond that.
    option->tabBarSize = bar->isVisibleTo(this) ? bar->sizeHintWithin(width()) : QSize(0, 0);
    option->leftCornerWidgetSize = QSize(0, 0);
    option->rightCornerWidgetSize = QSize(0, 0);
    // The bar gives the rectangle in its own coordinates; the style wants it in this widget's.
    option->selectedTabRect = bar->tabRect(bar->currentIndex()).translated(bar->pos());
    option->tabBarRect = bar->geometry();
}

void pageTabWidget::placeChildren()
{
    if (!isVisible())
        return;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    bar->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
    panelRect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    if (shownPage)
        shownPage->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this));
    update();
}

void pageTabWidget::showPage(int index)
{
    QWidget* next = widget(index);
    if (next && next != shownPage) {
        // Read before the old page is hidden, because hiding it can move the focus elsewhere.
        QWidget* focused = window()->focusWidget();
        const bool focusWasOnOldPage = shownPage && focused && shownPage->isAncestorOf(focused);
        if (shownPage) {
            shownPage->clearFocus();
            shownPage->hide();
        }
        shownPage = next;
        // Sized before it is shown, to avoid a first appearance at an old size; when hidden,
        // showEvent places it later.
        if (isVisible()) {
            QStyleOptionTabWidgetFrame option;
            initStyleOption(&option);
            next->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this));
        }
        next->show();
        // Focus that was on the page left goes to the page shown.
        if (focusWasOnOldPage) {
            if (QWidget* inside = next->focusWidget())
                inside->setFocus();
            else
                next->setFocus();
        }
    }
    // Sent after the swap, so listeners find the new page in place, and sent even when the page
    // shown stays the same.
    emit currentChanged(index);
}

int pageTabWidget::enabledAround(int offset) const
{
    const int tabs = count();
    int index = currentIndex();
    for (int step = 0; step < tabs; ++step) {
        // Adding the tab count keeps the remainder from going negative: with 4 tabs, back from 0
        // gives (0 - 1 + 4) % 4 = 3, and on from 3 gives 0. The last step returns to the current
        // tab, so -1 means no tab is enabled.
        index = (index + offset + tabs) % tabs;
        if (bar->isTabEnabled(index))
            return index;
    }
    return -1;
}
