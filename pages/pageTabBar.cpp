/*
 * Shows a row of page titles, keeps one of them current and scrolls the row when it is too wide
 * for the widget. Layout is lazy and has two stages: remeasure() drops the sizes, and
 * ensureLayout() later runs measure() for the tabs' sizes and place() for their positions.
 * Positions are kept left to right from the first tab, unscrolled; scrollOffset and mirrored()
 * turn them into widget coordinates. Mouse, wheel, keys and shortcuts all end in
 * setCurrentIndex(), which scrolls the tab into view and emits currentChanged.
 */
#include "pages/pageTabBar.h"

#include "pages/pageTabAccessible.h"
#include "pages/tabWidths.h"

#include <QAccessible>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace {

// The shortest title a shrinking tab keeps: two letters and an ellipsis where the title is cut
// when elided; a title that is not elided keeps its whole width.
QString shortenedTitle(const QString& text, Qt::TextElideMode mode)
{
    // Cutting so short a title would make it longer. Four characters can still grow, "abcd" to
    // "ab...", which measure() allows for.
    if (text.size() <= 3)
        return text;
    const QString ellipsis = QStringLiteral("...");
    switch (mode) {
    case Qt::ElideRight:
        return text.left(2) + ellipsis;
    case Qt::ElideLeft:
        return ellipsis + text.right(2);
    case Qt::ElideMiddle:
        return text.left(1) + ellipsis + text.right(1);
    case Qt::ElideNone:
        break;
    }
    return text;
}

// The bar is the button's parent and so deletes it. It stays hidden until place() finds that the
// tabs do not fit.
QToolButton* scrollButton(QWidget* bar, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(bar);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->hide();
    return button;
}

} // namespace

pageTabBar::pageTabBar(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The bar takes the focus by the Tab key, not by a click.
    setFocusPolicy(Qt::TabFocus);
    // Without this attribute event() would get no hover events, and no tab would be drawn as
    // hovered.
    setAttribute(Qt::WA_Hover);
    pageTabListAccessible::install();
    elide = Qt::TextElideMode(style()->styleHint(QStyle::SH_TabBar_ElideMode, nullptr, this));
    backButton = scrollButton(this, Qt::LeftArrow);
    onButton = scrollButton(this, Qt::RightArrow);
    backButton->setAccessibleName(tr("Scroll Left"));
    onButton->setAccessibleName(tr("Scroll Right"));
    connect(backButton, &QToolButton::clicked, this, &pageTabBar::scrollBack);
    connect(onButton, &QToolButton::clicked, this, &pageTabBar::scrollOn);
}

int pageTabBar::addTab(const QString& text)
{
    pageTab added;
    added.text = text;
    // A title without a mnemonic gives an empty key sequence, for which grabShortcut returns 0;
    // setTabEnabled() tests for that.
    added.shortcutId = grabShortcut(QKeySequence::mnemonic(text));
    tabs.push_back(std::move(added));
    remeasure();
    const int index = count() - 1;
    if (index == 0)
        setCurrentIndex(0);
    return index;
}

QString pageTabBar::tabText(int index) const { return validIndex(index) ? tabs[std::size_t(index)].text : QString(); }

QIcon pageTabBar::tabIcon(int index) const { return validIndex(index) ? tabs[std::size_t(index)].icon : QIcon(); }

void pageTabBar::setTabIcon(int index, const QIcon& icon)
{
    if (!validIndex(index))
        return;
    pageTab& changed = tabs[std::size_t(index)];
    // A tab with an icon is wider than one without; a different icon of the same kind is not.
    const bool resized = changed.icon.isNull() != icon.isNull();
    changed.icon = icon;
    if (resized)
        remeasure();
    else
        update();
}

QString pageTabBar::tabToolTip(int index) const
{
    if (!validIndex(index))
        return QString();
    // A source that is set answers for every tab, and the tips stored by setTabToolTip() are then
    // not looked at.
    return toolTipSource ? toolTipSource(index) : tabs[std::size_t(index)].toolTip;
}

void pageTabBar::setTabToolTip(int index, const QString& tip)
{
    if (validIndex(index))
        tabs[std::size_t(index)].toolTip = tip;
}

bool pageTabBar::isTabEnabled(int index) const { return validIndex(index) && tabs[std::size_t(index)].enabled; }

void pageTabBar::setTabEnabled(int index, bool enabled)
{
    if (!validIndex(index) || tabs[std::size_t(index)].enabled == enabled)
        return;
    pageTab& changed = tabs[std::size_t(index)];
    changed.enabled = enabled;
    if (changed.shortcutId)
        setShortcutEnabled(changed.shortcutId, enabled);
    update();
    if (enabled || index != current)
        return;
    // A current tab that is disabled hands over to the nearest enabled tab after it, or else
    // before it: with tab 2 of 0 to 3 disabled and tab 3 disabled already, tab 1 is taken. When no
    // other tab is enabled, setCurrentIndex() gets -1 and ignores it, so the disabled tab stays
    // current.
    const int next = enabledFrom(index + 1, 1);
    setCurrentIndex(next >= 0 ? next : enabledFrom(index - 1, -1));
}

void pageTabBar::setElideMode(Qt::TextElideMode mode)
{
    elide = mode;
    remeasure();
}

QRect pageTabBar::tabRect(int index) const
{
    if (!validIndex(index))
        return QRect();
    ensureLayout();
    const pageTab& placedTab = tabs[std::size_t(index)];
    // For a tab placed at 120, 80 wide, and an offset of 50, this gives x 70; in a right-to-left
    // bar 400 wide it becomes 400 - 70 - 80 = 250.
    return mirrored(QRect(placedTab.left - scrollOffset, 0, placedTab.width, tabHeight));
}

// Mirroring twice gives the first rectangle back, so this serves both ways: from the tabs' order
// to the screen and from the screen to the tabs' order. In a left-to-right layout it changes
// nothing.
QRect pageTabBar::mirrored(const QRect& rectangle) const { return QStyle::visualRect(layoutDirection(), rect(), rectangle); }

int pageTabBar::tabAt(const QPoint& position) const
{
    ensureLayout();
    if (position.y() < 0 || position.y() >= tabHeight)
        return -1;
    // The reverse of tabRect(): the position is mirrored first and the offset added after, which
    // gives a place among the unscrolled tabs. With tabs starting at 0, 80 and 150, a place of 100
    // finds tab 1.
    const int x = QStyle::visualPos(layoutDirection(), rect(), position).x() + scrollOffset;
    // Tabs lie side by side in order: the last one starting at or before x holds it, if it is wide enough.
    const auto after = std::upper_bound(tabs.begin(), tabs.end(), x,
                                        [](int at, const pageTab& candidate) { return at < candidate.left; });
    if (after == tabs.begin())
        return -1;
    const auto found = after - 1;
    return x < found->left + found->width ? int(found - tabs.begin()) : -1;
}

QSize pageTabBar::sizeHint() const { return sizeHintWithin(std::numeric_limits<int>::max()); }

QSize pageTabBar::sizeHintWithin(int width) const
{
    ensureLayout();
    if (tabs.empty())
        return QSize(0, 0);
    // Titles are measured until their sum passes `width`, and the result is cut to it, so a narrow
    // limit costs few measurements. The cast is there because measured widths are kept in the
    // tabs.
    return QSize(std::min(width, const_cast<pageTabBar*>(this)->hintWidthsUpTo(width)), tabHeight);
}

QSize pageTabBar::minimumSizeHint() const
{
    ensureLayout();
    // Room for two scroll buttons and 75 pixels beside them, whatever the number of tabs, since
    // tabs that do not fit are scrolled.
    return QSize(onButton->sizeHint().width() * 2 + 75, tabs.empty() ? 0 : tabHeight);
}

void pageTabBar::setCurrentIndex(int index)
{
    // Callers hand over what enabledFrom() returns without testing it; its -1 ends here. Whether
    // the tab is enabled is not checked here, so that is left to the caller.
    if (!validIndex(index) || index == current)
        return;
    current = index;
    update();
    // Without a valid layout the tabs' positions are out of date; place() brings the current tab
    // into view itself when it runs.
    if (measured && placed)
        makeVisible(index);
    announceCurrent();
    emit currentChanged(index);
}

void pageTabBar::announceCurrent()
{
    if (!QAccessible::isActive())
        return;
    // The focus event is sent only while the bar has the focus, the selection event in both cases.
    // The tab's index serves as the child's number, because the tabs come before the scroll
    // buttons among the accessible children.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(current);
    QAccessible::updateAccessibility(&selection);
}

void pageTabBar::initStyleOption(QStyleOptionTab* option, int index) const
{
    const pageTab& shown = tabs[std::size_t(index)];
    option->initFrom(this);
    // initFrom() describes the whole bar. Its focus and hover marks are taken off here and given
    // back below to the current and the hovered tab alone, otherwise every tab would show them.
    option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option->rect = tabRect(index);
    option->row = 0;
    if (index == current) {
        option->state |= QStyle::State_Selected;
        if (hasFocus())
            option->state |= QStyle::State_HasFocus;
    }
    if (!shown.enabled) {
        option->state &= ~QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(QPalette::Disabled);
    }
    if (isActiveWindow())
        option->state |= QStyle::State_Active;
    if (index == hovered)
        option->state |= QStyle::State_MouseOver;
    option->shape = QTabBar::RoundedNorth;
    option->text = shown.text;
    option->icon = shown.icon;
    const int iconExtent = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
    option->iconSize = QSize(iconExtent, iconExtent);
    option->documentMode = false;
    option->features |= QStyleOptionTab::HasFrame;
    // Lets the style draw the edges beside the current tab differently: with tab 2 current, tab 3
    // has its previous one selected and tab 1 its next one.
    if (index > 0 && index - 1 == current)
        option->selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (index + 1 < count() && index + 1 == current)
        option->selectedPosition = QStyleOptionTab::NextIsSelected;
    else
        option->selectedPosition = QStyleOptionTab::NotAdjacent;
    const bool first = index == 0;
    const bool last = index == count() - 1;
    option->position = first && last ? QStyleOptionTab::OnlyOneTab
                       : first       ? QStyleOptionTab::Beginning
                       : last        ? QStyleOptionTab::End
                                     : QStyleOptionTab::Middle;
    option->tabIndex = index;
    // The style works out the text's rectangle from the option, so the title is cut last, when the
    // tab's rectangle, icon and position are filled in. The mnemonic flag keeps the `&` mark out
    // of the width.
    const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, option, this);
    option->text = fontMetrics().elidedText(option->text, elide, textRect.width(), Qt::TextShowMnemonic);
}

// The size of the tab if its title were `text`, which lets measure() ask for a shortened title. Of
// the tab itself just the icon counts, and of that just whether there is one.
QSize pageTabBar::measuredSize(int index, const QString& text) const
{
    const pageTab& shown = tabs[std::size_t(index)];
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.text = text;
    option.icon = shown.icon;
    option.features |= QStyleOptionTab::HasFrame;
    option.tabIndex = index;
    const int iconExtent = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
    const QSize iconSize = shown.icon.isNull() ? QSize(0, 0) : QSize(iconExtent, iconExtent);
    option.iconSize = QSize(iconExtent, iconExtent);
    const int horizontalSpace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int verticalSpace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QFontMetrics metrics = fontMetrics();
    const int padding = shown.icon.isNull() ? 0 : 4;
    // Measured as Qt's tab bar measures a title, so that tabs lie where its tabs would.
    const int textWidth = metrics.size(Qt::TextShowMnemonic, text).width();
    // A title 60 wide, an icon of 16, a style space of 24 and the padding of 4 make 104; the style
    // then has the last word on the size.
    const QSize contents(textWidth + iconSize.width() + horizontalSpace + padding,
                         std::max(metrics.height(), iconSize.height()) + verticalSpace);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
}

void pageTabBar::remeasure()
{
    // Sizes already dropped need no second notice, so adding many tabs in a row leads to one
    // measurement, made when the layout is next asked for.
    if (!measured)
        return;
    measured = false;
    placed = false;
    updateGeometry();
    update();
}

void pageTabBar::ensureLayout() const
{
    // Const methods such as tabRect() and sizeHint() come through here, and the layout they need
    // is filled in on demand. The order matters: place() reads the least widths and their sum, and
    // measure() clears `placed`, so new sizes are placed at once.
    auto* bar = const_cast<pageTabBar*>(this);
    if (!measured)
        bar->measure();
    if (!placed)
        bar->place();
}

void pageTabBar::measure()
{
    // Every tab's least size, shared by the many tabs whose short titles are alike; the whole
    // titles only where a short one may not be shorter or taller, the others when asked for.
    QHash<QString, QSize> shortSizes;
    tabHeight = 0;
    minimumWidthSum = 0;
    for (int index = 0; index < count(); ++index) {
        pageTab& measuredTab = tabs[std::size_t(index)];
        const QString shortened = shortenedTitle(measuredTab.text, elide);
        // The icon's mark is part of the key because a tab with an icon is wider than one without
        // under the same short title.
        const QString key = (measuredTab.icon.isNull() ? QLatin1Char('-') : QLatin1Char('+')) + shortened;
        auto known = shortSizes.find(key);
        if (known == shortSizes.end())
            known = shortSizes.insert(key, measuredSize(index, shortened));
        QSize least = *known;
        // -1 marks a whole title not measured yet; hintWidthsUpTo() measures it when it gets
        // there.
        measuredTab.hintWidth = -1;
        if (shortened == measuredTab.text) {
            measuredTab.hintWidth = least.width();
        } else if (measuredTab.text.size() <= shortened.size() || measuredTab.text.contains(QLatin1Char('\n'))) {
            const QSize hint = measuredSize(index, measuredTab.text);
            measuredTab.hintWidth = hint.width();
            least = QSize(std::min(least.width(), hint.width()), std::max(least.height(), hint.height()));
        }
        measuredTab.minimumWidth = least.width();
        tabHeight = std::max(tabHeight, least.height());
        minimumWidthSum += least.width();
    }
    // The running sum covers widths that have just been dropped, so it starts again from the first
    // tab.
    hintsMeasured = 0;
    hintWidthSum = 0;
    measured = true;
    placed = false;
}

// hintWidthSum is the sum of the first hintsMeasured tabs' whole widths, and a later call goes on
// from there. With titles 90 wide and a limit of 200 it stops after three tabs and returns 270. A
// result above the limit therefore says only that the limit is passed; the largest int as limit
// takes in every tab.
int pageTabBar::hintWidthsUpTo(int limit)
{
    for (; hintsMeasured < count() && hintWidthSum <= limit; ++hintsMeasured) {
        pageTab& measuredTab = tabs[std::size_t(hintsMeasured)];
        if (measuredTab.hintWidth < 0)
            measuredTab.hintWidth = measuredSize(hintsMeasured, measuredTab.text).width();
        hintWidthSum += measuredTab.hintWidth;
    }
    return hintWidthSum;
}

void pageTabBar::place()
{
    // Set before the work is done, because makeVisible() at the end can reach tabRect() through
    // setHovered(), and ensureLayout() would enter place() again.
    placed = true;
    // Tabs that do not fit even with short titles all take their least width: whole titles need
    // not be measured.
    scrolling = !tabs.empty() && minimumWidthSum > width();
    std::vector<int> hints(tabs.size());
    std::vector<int> minimums(tabs.size());
    if (!scrolling)
        hintWidthsUpTo(std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        minimums[i] = tabs[i].minimumWidth;
        // A whole title's width is raised to the tab's least width where it is smaller, so no hint
        // lies below its minimum.
        hints[i] = scrolling ? minimums[i] : std::max(tabs[i].hintWidth, minimums[i]);
    }
    const std::vector<int> widths = sharedTabWidths(hints, minimums, width());
    int left = 0;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // Tabs follow one another without gaps, widths 80, 70 and 90 giving starts 0, 80 and 150.
        // The binary searches in tabAt() and paintEvent() rely on this ascending order.
        tabs[i].left = left;
        tabs[i].width = widths[i];
        left += widths[i];
    }
    if (scrolling) {
        QStyleOption option;
        option.initFrom(this);
        QRect backRect = style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &option, this);
        QRect onRect = style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &option, this);
        const int buttonWidth = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, &option, this);
        backRect.setWidth(buttonWidth);
        // Moving the left side keeps the right edge where the style put it: a right edge at 399
        // and a width of 20 give a left of 380.
        onRect.setLeft(onRect.right() + 1 - buttonWidth);
        backButton->setGeometry(backRect);
        onButton->setGeometry(onRect);
        // Back points toward the first tab, on the right in a right-to-left layout.
        const bool rightToLeft = isRightToLeft();
        backButton->setArrowType(rightToLeft ? Qt::RightArrow : Qt::LeftArrow);
        onButton->setArrowType(rightToLeft ? Qt::LeftArrow : Qt::RightArrow);
        backButton->show();
        onButton->show();
    } else {
        backButton->hide();
        onButton->hide();
        scrollOffset = 0;
    }
    // Comes after the buttons are placed, since scrollAreaRight() reads the back button's
    // geometry. New widths can have pushed the current tab out of view.
    makeVisible(current);
}

int pageTabBar::scrollAreaLeft(int index) const
{
    // The tear at the left edge hides part of the view only once it is scrolled, and never the first tab.
    if (!scrolling || index <= 0 || scrollOffset == 0)
        return 0;
    QStyleOptionTab option;
    option.initFrom(this);
    option.rect = rect();
    // The first pixel after the tear, counted in the tabs' order; a tab starting before it would
    // be partly covered.
    return mirrored(style()->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &option, this)).right() + 1;
}

// The last pixel open to tabs: the one before the back button while scrolling, else the bar's
// last.
int pageTabBar::scrollAreaRight() const { return scrolling ? mirrored(backButton->geometry()).left() - 1 : width() - 1; }

// Changes the offset just as far as the tab needs and leaves the current tab as it is, so the
// scroll buttons use it too. It also sets which of the two buttons can be pressed.
void pageTabBar::makeVisible(int index)
{
    if (!validIndex(index))
        return;
    const int oldOffset = scrollOffset;
    const pageTab& shown = tabs[std::size_t(index)];
    const int tabStart = shown.left;
    const int tabEnd = shown.left + shown.width - 1;
    // A valid index means that there is at least one tab, so back() may be called.
    const int lastTabEnd = tabs.back().left + tabs.back().width - 1;
    const int areaLeft = scrollAreaLeft(index);
    const int areaRight = scrollAreaRight();
    const int areaWidth = areaRight + 1;
    if (!scrolling) {
        scrollOffset = 0;
    } else if (tabStart < std::max(1, areaLeft + scrollOffset)) {
        scrollOffset = tabStart - areaLeft;
    } else if (tabEnd > std::min(lastTabEnd - 1, areaRight + scrollOffset)) {
        scrollOffset = std::max(0, tabEnd - areaRight);
    } else if (scrollOffset + areaWidth > lastTabEnd + 1) {
        // No empty space after the last tab while tabs are hidden before the first.
        scrollOffset = std::max(0, lastTabEnd - areaWidth + 1);
    }
    backButton->setEnabled(scrollOffset > -areaLeft);
    // With the last tab ending at 599 and the view at 349, nothing is left to show from an offset
    // of 250 on, and the button is disabled.
    onButton->setEnabled(scrollOffset < lastTabEnd - areaRight);
    if (oldOffset != scrollOffset) {
        update();
        // The tabs have moved under a pointer that has not, so the old hover mark no longer fits;
        // the next hover event sets it anew.
        setHovered(-1);
    }
}

void pageTabBar::scrollBack()
{
    const int areaLeft = scrollOffset;
    // Searching from the end finds the nearest tab that begins before the view: with starts 0, 80
    // and 150 and an offset of 100, tab 1.
    for (int index = count() - 1; index >= 0; --index) {
        if (tabs[std::size_t(index)].left < areaLeft) {
            makeVisible(index);
            return;
        }
    }
}

void pageTabBar::scrollOn()
{
    const int areaLeft = scrollOffset;
    const int areaRight = scrollAreaRight() + scrollOffset;
    for (int index = 0; index < count(); ++index) {
        const pageTab& candidate = tabs[std::size_t(index)];
        // The first tab that ends past the view. The second test passes over a tab wider than the
        // view that already starts at its left edge, so that the button moves on to the next tab.
        if (candidate.left + candidate.width - 1 > areaRight && candidate.left > areaLeft) {
            makeVisible(index);
            return;
        }
    }
}

// Tests `index` itself first and then goes on by `offset`, 1 or -1. The result is -1 when no
// enabled tab lies that way or `index` is outside the row to begin with, so callers may pass
// current + 1 at the last tab.
int pageTabBar::enabledFrom(int index, int offset) const
{
    for (; validIndex(index); index += offset) {
        if (tabs[std::size_t(index)].enabled)
            return index;
    }
    return -1;
}

void pageTabBar::setHovered(int index)
{
    if (index == hovered)
        return;
    // Repaints the tab that loses the mark and the one that gains it, not the whole bar.
    if (validIndex(hovered))
        update(tabRect(hovered));
    hovered = index;
    if (validIndex(hovered))
        update(tabRect(hovered));
}

bool pageTabBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Beside the tabs tabAt() gives -1, which clears the hover mark.
        setHovered(tabAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
        return true;
    case QEvent::HoverLeave:
        setHovered(-1);
        return true;
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = tabAt(help->pos());
        const QString tip = tabToolTip(index);
        // Without a tip the event goes on to QWidget::event() below.
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, this, tabRect(index));
            return true;
        }
        break;
    }
    case QEvent::Shortcut: {
        const int id = static_cast<QShortcutEvent*>(event)->shortcutId();
        for (int index = 0; index < count(); ++index) {
            if (tabs[std::size_t(index)].shortcutId == id) {
                // No test for a disabled tab is needed, because setTabEnabled() switches its
                // shortcut off along with it.
                setCurrentIndex(index);
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void pageTabBar::paintEvent(QPaintEvent* event)
{
    ensureLayout();
    if (tabs.empty())
        return;
    QStylePainter painter(this);
    // The base line under the tabs, broken under the current one.
    QStyleOptionTabBarBase base;
    base.initFrom(this);
    base.shape = QTabBar::RoundedNorth;
    base.documentMode = false;
    QStyleOptionTab overlapOption;
    overlapOption.shape = QTabBar::RoundedNorth;
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &overlapOption, this);
    if (overlap > 0)
        base.rect = QRect(0, height() - overlap, width(), overlap);
    base.tabBarRect = tabRect(0).united(tabRect(count() - 1));
    base.selectedTabRect = tabRect(current);
    painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);

    // The area in the tabs' left-to-right order.
    const QRect area = mirrored(event->rect());
    // Only the tabs in view: from the one at the area's left edge on to the area's right edge.
    const auto start = std::upper_bound(tabs.begin(), tabs.end(), area.left() + scrollOffset,
                                        [](int at, const pageTab& candidate) { return at < candidate.left; });
    // The tab before the first one that starts past the area's edge may still reach into it. With
    // starts 0, 80 and 150 and an edge at 100, the search gives tab 2 and drawing begins at tab 1.
    const int first = start == tabs.begin() ? 0 : int(start - tabs.begin()) - 1;
    int cutLeft = -1;
    int cutRight = -1;
    const int areaLeft = scrollOffset;
    const int areaRight = scrollAreaRight() + scrollOffset;
    for (int index = first; index < count() && tabs[std::size_t(index)].left - scrollOffset <= area.right(); ++index) {
        const pageTab& shown = tabs[std::size_t(index)];
        // Each tab before the view replaces the last, so cutLeft ends as the one nearest the edge;
        // cutRight keeps the first found. This stands before the `continue` below because the
        // current tab can be the one cut off.
        if (shown.left < areaLeft)
            cutLeft = index;
        else if (shown.left + shown.width - 1 > areaRight && cutRight < 0)
            cutRight = index;
        if (index == current)
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, index);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
    // The current tab last, over its neighbours.
    if (validIndex(current) && tabRect(current).intersects(event->rect())) {
        QStyleOptionTab option;
        initStyleOption(&option, current);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
    if (scrolling && cutLeft >= 0) {
        QStyleOptionTab option;
        initStyleOption(&option, cutLeft);
        // The style finds the tear's place from the whole bar's rectangle, so the tab's own is
        // replaced before asking. Tears are drawn after the tabs to lie over them.
        option.rect = rect();
        option.rect = style()->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &option, this);
        painter.drawPrimitive(QStyle::PE_IndicatorTabTearLeft, option);
    }
    if (scrolling && cutRight >= 0) {
        QStyleOptionTab option;
        initStyleOption(&option, cutRight);
        option.rect = rect();
        option.rect = style()->subElementRect(QStyle::SE_TabBarTearIndicatorRight, &option, this);
        painter.drawPrimitive(QStyle::PE_IndicatorTabTearRight, option);
    }
}

void pageTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The titles' sizes do not depend on the bar's width, so they are placed anew but not
    // measured. Doing it at once has the scroll buttons shown or hidden before the bar is painted.
    placed = false;
    ensureLayout();
}

void pageTabBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ensureLayout();
}

void pageTabBar::changeEvent(QEvent* event)
{
    // A new style or font changes the titles' sizes. A new direction leaves them as they are, and
    // place() alone has to run again, for the scroll buttons' positions and arrows.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        remeasure();
    if (event->type() == QEvent::LayoutDirectionChange) {
        placed = false;
        update();
    }
    QWidget::changeEvent(event);
}

void pageTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons are left to the parent widget.
        event->ignore();
        return;
    }
    const int index = tabAt(event->position().toPoint());
    // A press on a disabled tab or beside the tabs changes nothing.
    if (validIndex(index) && tabs[std::size_t(index)].enabled)
        setCurrentIndex(index);
}

void pageTabBar::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // The stronger of the two directions counts, summed over events because fine wheels and
    // touchpads report parts of a step: three events of 40 make one step of 120.
    wheelDelta += std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x();
    const int steps = wheelDelta / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0) {
        event->accept();
        return;
    }
    // One event moves by one enabled tab at most, and what is left over is dropped: a sum of 250
    // is two steps but moves once.
    wheelDelta = 0;
    const int before = current;
    setCurrentIndex(enabledFrom(current + (steps > 0 ? -1 : 1), steps > 0 ? -1 : 1));
    // At the end of the row nothing changed, and QWidget's handler ignores the event, so that a
    // parent can scroll instead.
    if (current == before)
        QWidget::wheelEvent(event);
}

void pageTabBar::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys move the way the tabs run: toward the first tab is rightward right to left.
    const bool rightToLeft = isRightToLeft();
    switch (event->key()) {
    case Qt::Key_Left:
        // Disabled tabs are passed over. With no enabled tab that way, setCurrentIndex() gets -1
        // and the current tab stays.
        setCurrentIndex(rightToLeft ? enabledFrom(current + 1, 1) : enabledFrom(current - 1, -1));
        break;
    case Qt::Key_Right:
        setCurrentIndex(rightToLeft ? enabledFrom(current - 1, -1) : enabledFrom(current + 1, 1));
        break;
    case Qt::Key_Home:
        setCurrentIndex(enabledFrom(0, 1));
        break;
    case Qt::Key_End:
        setCurrentIndex(enabledFrom(count() - 1, -1));
        break;
    default:
        // Keys not used here go on to the parent widget.
        event->ignore();
        break;
    }
}
