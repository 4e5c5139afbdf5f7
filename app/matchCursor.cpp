/*
 * Walks the settings that pass the filter, one per call of showNext, and keeps one widget
 * highlighted as the current match. The constructor flattens the pages into two parallel lists,
 * and `position` is an index into both, or -1 when no match is current. Whether a setting matches
 * is asked of the view at each call, so a changed filter needs no rebuild here, only a reset.
 */
#include "app/matchCursor.h"

#include "app/drvTuner.h"
#include "app/viewState.h"
#include "model/settingsCore.h"
#include "pages/configItem.h"
#include "pages/pageTabWidget.h"
#include "pages/tab.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

matchCursor::matchCursor(drvTuner& panel, viewState& view) : QObject(&panel), panel(panel), view(view)
{
    const auto& pages = panel.settings()->description().pages;
    for (int page = 0; page < int(pages.size()); ++page) {
        for (int setting : pages[std::size_t(page)].settings) {
            order.push_back(setting);
            pageOfOrder.push_back(page);
        }
    }
}

int matchCursor::currentSetting() const { return position < 0 ? -1 : order[std::size_t(position)]; }

void matchCursor::reset()
{
    position = -1;
    mark(nullptr);
}

// Counts the shown settings up to and including this index: with shown, hidden, shown, index 2
// gives 2.
int matchCursor::matchPosition(int orderIndex) const
{
    int count = 0;
    for (int index = 0; index <= orderIndex; ++index)
        count += int(view.isShown(order[std::size_t(index)]));
    return count;
}

void matchCursor::showNext()
{
    // Starts one past the current index and wraps: with 5 settings and position 3 it tries 4, 0,
    // 1, 2, 3. The last try is the current one, so a single match is found again; from -1 the
    // first try is 0.
    const int total = int(order.size());
    for (int step = 1; step <= total; ++step) {
        const int candidate = (position + step) % total;
        const int setting = order[std::size_t(candidate)];
        if (!view.isShown(setting))
            continue;
        const int page = pageOfOrder[std::size_t(candidate)];
        // The page has to be built before its items and labels can be looked up.
        panel.buildPage(page);
        panel.pageWidget()->setCurrentIndex(page);
        tab* shownPage = panel.pages().at(page);
        configItem* item = shownPage->itemOf(setting);
        if (!item)
            continue;
        position = candidate;
        QWidget* control = item->groupBox() ? static_cast<QWidget*>(item->groupBox()) : item->widget();
        QLabel* label = shownPage->labelOf(setting);
        // Scrolls only the nearest enclosing scroll area.
        for (QWidget* above = control ? control->parentWidget() : nullptr; above; above = above->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(above)) {
                scroll->ensureWidgetVisible(control);
                break;
            }
        }
        mark(label ? static_cast<QWidget*>(label) : control);
        emit matchShown(matchPosition(candidate));
        return;
    }
}

void matchCursor::mark(QWidget* widget)
{
    // The pointer is a QPointer, so it is null here if the marked widget was deleted meanwhile.
    if (marked) {
        marked->setAutoFillBackground(false);
        marked->setBackgroundRole(QPalette::NoRole);
        marked->setForegroundRole(QPalette::NoRole);
    }
    marked = widget;
    if (!widget)
        return;
    // The palette's own selection colours, so that the mark reads on a dark palette too.
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Highlight);
    widget->setForegroundRole(QPalette::HighlightedText);
}
