/*
 * Shows on the pages which settings differ from their default, which are edited and which pass the
 * filter, through fonts, tool tips, hidden widgets, tab marks and disabled tabs. Flags for each
 * setting and counts for each page are held here and changed together, so a tab's mark needs no
 * recount. Single changes arrive through settingChanged, lists of them through settingsChanged,
 * and a new filter through setFilter; each updates the flags first and the widgets after. The
 * flags cover settings on pages not built yet, and applyViewState brings a built page in line with
 * them.
 */
#include "app/viewState.h"

#include "model/settingPlace.h"
#include "model/settingsCore.h"
#include "model/valueWords.h"
#include "pages/configItem.h"
#include "pages/pageTabWidget.h"
#include "pages/tab.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <algorithm>

namespace {
// A small round mark for a tab title: filled for edits not saved yet, a ring for values that only
// differ from the default. Drawn in the palette's colours, so that it keeps its contrast on a dark one.
QIcon pageMark(bool edited, const QPalette& palette)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = palette.color(edited ? QPalette::Highlight : QPalette::WindowText);
    painter.setPen(QPen(color, 2));
    painter.setBrush(edited ? QBrush(color) : QBrush(Qt::NoBrush));
    // The circle spans 2 to 10 and its pen reaches 1 further on both sides, so the drawing covers
    // 1 to 11 of the 12 pixels and is not cut at the edge.
    painter.drawEllipse(QRectF(2, 2, 8, 8));
    return QIcon(pixmap);
}

void setMarkFont(QWidget* widget, bool differs, bool edited)
{
    if (!widget)
        return;
    QFont font = widget->font();
    // Bold stands for a value off its default, italic for an edited one. A font that already says
    // so is not set again, which spares the widget a needless new layout.
    if (font.bold() == differs && font.italic() == edited)
        return;
    font.setBold(differs);
    font.setItalic(edited);
    widget->setFont(font);
}

// Records for each setting below `node` the names of its page and groups, `names` being those above.
void collectPlaceNames(const layoutNode& node, const QString& names, std::vector<QString>& places)
{
    if (node.kind == layoutNode::nodeKind::setting && node.index >= 0 && std::size_t(node.index) < places.size()) {
        places[std::size_t(node.index)] = names;
        return;
    }
    // A titled group adds its title on a line of its own: a setting in group "B" inside group "A"
    // of page "P" gets "P", "A" and "B" on three lines. An untitled group adds nothing.
    const QString inner = node.kind == layoutNode::nodeKind::group && !node.title.isEmpty()
                              ? names + QLatin1Char('\n') + node.title
                              : names;
    for (const layoutNode& child : node.children)
        collectPlaceNames(child, inner, places);
}

// Wide enough for its text (a folder, a file name), up to about 80 characters: the frame and
// margins a line edit adds to the text are what its size hint adds to its 17 characters.
void fitToText(QLineEdit* line)
{
    const QFontMetrics metrics = line->fontMetrics();
    const int hint = line->sizeHint().width();
    const int around = hint - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    // One average character is added as slack. With a hint of 150, an "x" 7 wide and an average of
    // 6, the frame takes 150 - 119 = 31; a text 300 wide then wants 300 + 31 + 6 = 337, below the
    // limit of 480. The hint stays the least width in any case.
    const int wanted = qMin(metrics.horizontalAdvance(line->text()) + around + metrics.averageCharWidth(),
                            metrics.averageCharWidth() * 80);
    line->setMinimumWidth(qMax(wanted, hint));
}

// Hides or shows a placed widget; a widget not yet in a page is left alone.
void setShown(QWidget* widget, bool shown)
{
    // isHidden tells the widget's own state. isVisible would also be false for a widget on a page
    // that is not in front, and so could not tell whether this one needs changing.
    if (widget && widget->parentWidget() && widget->isHidden() == shown)
        widget->setHidden(!shown);
}
}  // namespace

// `tabs` may be null: flags and page widgets are then still kept up, and only the tab marks, tool
// tips and page choice fall away. A setting on no page keeps -1 in pageOfSetting and has no part
// in the page counts.
viewState::viewState(settingsCore& core, pageTabWidget* tabs, const QList<tab*>& pages, const QString& configFileName,
                     QObject* parent)
    : QObject(parent), core(core), settingMarkSet(core.values()), tabs(tabs), pages(pages), configFileName(configFileName),
      pageOfSetting(std::size_t(core.values().count()), -1), flags(std::size_t(core.values().count())),
      counts(core.description().pages.size()), editedMark(pageMark(true, tabs ? tabs->palette() : QPalette())),
      differingMark(pageMark(false, tabs ? tabs->palette() : QPalette()))
{
    const auto& described = core.description().pages;
    for (int page = 0; page < int(described.size()); ++page) {
        for (int setting : described[std::size_t(page)].settings)
            pageOfSetting[std::size_t(setting)] = page;
    }
    // As updateFlags would find them: there is no filter yet, and every value is the loaded one.
    const std::vector<char> differing = settingMarkSet.settingsDifferingFromDefault();
    for (int setting = 0; setting < core.values().count(); ++setting) {
        settingFlags& flag = flags[std::size_t(setting)];
        flag.differs = differing[std::size_t(setting)] != 0;
        flag.shown = true;
        const int page = pageOfSetting[std::size_t(setting)];
        if (page >= 0) {
            counts[std::size_t(page)].differing += int(flag.differs);
            ++counts[std::size_t(page)].shown;
        }
    }
    for (int page = 0; page < int(counts.size()); ++page)
        showPageMark(page);
    // A tab's tool tip names its page and its marks, written only when someone reads it.
    if (tabs)
        tabs->setTabToolTipSource([self = QPointer<viewState>(this)](int page) {
            // The tab widget may ask after this object is gone; the guarded pointer is then null
            // and the text empty.
            return self && page < self->pages.size() ? self->pageToolTip(page) : QString();
        });
    for (int page = 0; page < int(pages.size()); ++page)
        applyViewState(page);
    connect(&core.values(), &settingValues::valueChanged, this, &viewState::settingChanged);
}

// Filled on the first call and kept from then on, so a later change of the description's layout
// would not show in it. updateFlags calls it only under an active filter, which spares the walk
// through the layouts until someone searches.
const std::vector<QString>& viewState::placesOfSettings()
{
    if (!placeOfSetting.empty() || core.values().count() == 0)
        return placeOfSetting;
    placeOfSetting.resize(std::size_t(core.values().count()));
    const auto& described = core.description().pages;
    for (const pageDescription& page : described) {
        // The page's name comes first and the walk then overwrites it with the longer place, so a
        // setting listed on the page but absent from its layout still has a place to be found by.
        for (int setting : page.settings)
            placeOfSetting[std::size_t(setting)] = page.name;
        collectPlaceNames(page.layout, page.name, placeOfSetting);
    }
    return placeOfSetting;
}

// Brings one page's widgets in line with the flags already held and works out no flag itself. A
// page not built is passed over, so this has to run again once the page is built.
void viewState::applyViewState(int index)
{
    if (index < 0 || index >= int(counts.size()) || index >= int(pages.size()))
        return;
    tab* page = pages.at(index);
    // A page not built has no widget to show anything on.
    if (!page->isBuilt())
        return;
    for (int setting : core.description().pages[std::size_t(index)].settings)
        showSetting(page, setting);
    showGroups(page);
    // Bold labels and line edits fitted to their text may want more room than the page was given.
    page->resize(page->size().expandedTo(page->sizeHint()));
}

// Works out the setting's flags anew and moves its page's counts by the difference. A flag written
// elsewhere without its count would leave the counts wrong from then on. Returns whether the
// setting appeared or vanished, which tells the caller to look at groups and tabs again.
bool viewState::updateFlags(int setting)
{
    settingFlags& flag = flags[std::size_t(setting)];
    const settingFlags before = flag;
    flag.differs = settingMarkSet.differsFromDefault(setting);
    flag.edited = settingMarkSet.isEdited(setting);
    flag.shown = !currentFilter.isActive()
                 || currentFilter.matches(core.values().description(setting), settingMarkSet, setting,
                                         placesOfSettings()[std::size_t(setting)]);
    const int page = pageOfSetting[std::size_t(setting)];
    if (page >= 0) {
        pageCounts& count = counts[std::size_t(page)];
        // A value leaving its default adds 1 - 0 = 1, one returning to it adds 0 - 1 = -1, and one
        // that stays as it was adds 0.
        count.differing += int(flag.differs) - int(before.differs);
        count.edited += int(flag.edited) - int(before.edited);
        count.shown += int(flag.shown) - int(before.shown);
    }
    return flag.shown != before.shown;
}

void viewState::settingChanged(int setting)
{
    const int page = pageOfSetting[std::size_t(setting)];
    if (page < 0)
        return;
    const bool shownChanged = updateFlags(setting);
    // Flags and counts follow the described pages, so they are kept up even where no page widget
    // stands for one.
    if (page < pages.size()) {
        showSetting(pages.at(page), setting);
        if (shownChanged)
            showGroups(pages.at(page));
    }
    showPageMark(page);
    if (shownChanged) {
        showPageMatches();
        emit matchesChanged(matchingSettings(), matchingPages());
    }
}

// Does for a list what settingChanged does for one setting, but looks at each page's groups and
// mark once, after all flags are right, and emits matchesChanged at most once. Twenty changed
// settings on two pages bring two mark updates, not twenty.
void viewState::settingsChanged(const QList<int>& settings)
{
    std::vector<bool> pageChanged(counts.size());
    std::vector<bool> pageShownChanged(counts.size());
    bool shownChanged = false;
    for (int setting : settings) {
        const int page = pageOfSetting[std::size_t(setting)];
        if (page < 0)
            continue;
        const bool settingShownChanged = updateFlags(setting);
        if (page < pages.size())
            showSetting(pages.at(page), setting);
        pageChanged[std::size_t(page)] = true;
        pageShownChanged[std::size_t(page)] = pageShownChanged[std::size_t(page)] || settingShownChanged;
        shownChanged = shownChanged || settingShownChanged;
    }
    for (int page = 0; page < int(counts.size()); ++page) {
        if (pageShownChanged[std::size_t(page)] && page < pages.size())
            showGroups(pages.at(page));
        if (pageChanged[std::size_t(page)])
            showPageMark(page);
    }
    if (shownChanged) {
        showPageMatches();
        emit matchesChanged(matchingSettings(), matchingPages());
    }
}

void viewState::showSetting(tab* page, int setting) const
{
    configItem* item = page->itemOf(setting);
    if (!item)
        return;
    const settingFlags& flag = flags[std::size_t(setting)];
    QWidget* control = item->itemKind() == configItem::bitsKind ? static_cast<QWidget*>(item->groupBox()) : item->widget();
    QLabel* label = page->labelOf(setting);
    // The label carries the font marks where there is one, otherwise the control itself; the tool
    // tip goes on both.
    setMarkFont(label ? static_cast<QWidget*>(label) : control, flag.differs, flag.edited);
    const QString toolTip = toolTipOf(setting);
    if (control)
        control->setToolTip(toolTip);
    if (label)
        label->setToolTip(toolTip);
    // This comes after the font is set: a line without a label carries the mark itself, and its
    // text is measured in that font.
    if (auto* line = qobject_cast<QLineEdit*>(control))
        fitToText(line);
    setShown(label, flag.shown);
    setShown(control, flag.shown);
}

void viewState::showGroups(tab* page) const
{
    for (const auto& [groupBox, settings] : page->groups()) {
        // Without a filter a group stays even when it holds no settings, for which any_of alone
        // would answer false.
        const bool anyShown = !currentFilter.isActive()
                              || std::any_of(settings.begin(), settings.end(),
                                             [this](int setting) { return flags[std::size_t(setting)].shown; });
        setShown(groupBox, anyShown);
    }
}

void viewState::showPageMark(int page)
{
    if (!tabs || page >= tabs->count())
        return;
    pageCounts& count = counts[std::size_t(page)];
    // The marked counts are those the tab was last marked for. They are stored even when the icon
    // stays the same, say from 3 differing settings to 4, because pageToolTip tells the numbers.
    if (count.differing == count.markedDiffering && count.edited == count.markedEdited)
        return;
    count.markedDiffering = count.differing;
    count.markedEdited = count.edited;
    // Edits go before differences: a page with 1 edited and 5 differing settings gets the filled
    // mark.
    tabs->setTabIcon(page, count.edited > 0 ? editedMark : count.differing > 0 ? differingMark : QIcon());
}

QString viewState::pageToolTip(int page) const
{
    // The page's whole name first: its tab may show only a part of it.
    QStringList notes{pages.at(page)->name()};
    if (page >= int(counts.size()))
        return notes.first();
    // The counts the tab's mark shows.
    const pageCounts& count = counts[std::size_t(page)];
    if (count.markedDiffering > 0)
        notes.append(tr("%n setting(s) differ from the default", nullptr, count.markedDiffering));
    if (count.markedEdited > 0)
        notes.append(tr("%n setting(s) edited since the last load or save", nullptr, count.markedEdited));
    return notes.join(QLatin1Char('\n'));
}

void viewState::setFilter(const settingFilter& filter)
{
    currentFilter = filter;
    // Every flag is worked out before a page is drawn, because showGroups reads the flags of all
    // settings in a group. The filter is stored before that, since both steps consult it.
    for (int setting = 0; setting < core.values().count(); ++setting)
        updateFlags(setting);
    for (int page = 0; page < int(pages.size()); ++page)
        applyViewState(page);
    showPageMatches();
    emit matchesChanged(matchingSettings(), matchingPages());
}

void viewState::showPageMatches()
{
    if (!tabs)
        return;
    // Disabling the current page makes the tab bar pick another one; the choice is made here.
    const int current = tabs->currentIndex();
    int firstMatch = -1;
    for (int page = 0; page < tabs->count() && page < int(counts.size()); ++page) {
        const bool match = !currentFilter.isActive() || counts[std::size_t(page)].shown > 0;
        tabs->setTabEnabled(page, match);
        if (match && firstMatch < 0)
            firstMatch = page;
    }
    const bool currentMatches = current >= 0 && current < int(counts.size())
                                && (!currentFilter.isActive() || counts[std::size_t(current)].shown > 0);
    // With page 2 current and matches only on pages 0 and 3, page 0 is chosen; if page 2 matches
    // too, it is set again in case disabling tabs moved the choice. When no page matches, the
    // index from before is kept.
    tabs->setCurrentIndex(currentMatches || firstMatch < 0 ? current : firstMatch);
}

void viewState::recordLoaded()
{
    // Recorded first, because settingChanged then asks the mark set anew whether each setting is
    // edited.
    settingMarkSet.recordLoaded();
    for (int setting = 0; setting < core.values().count(); ++setting)
        settingChanged(setting);
}

void viewState::recordLoaded(const QList<int>& settings)
{
    settingMarkSet.recordLoaded(settings);
    // A filter may choose by the marks; without one, recording changes no value, so a setting only
    // stops counting as edited, and nothing else of its flags needs telling anew.
    if (currentFilter.isActive()) {
        settingsChanged(settings);
        return;
    }
    std::vector<bool> pageChanged(counts.size());
    for (int setting : settings) {
        const int page = pageOfSetting[std::size_t(setting)];
        if (page < 0)
            continue;
        settingFlags& flag = flags[std::size_t(setting)];
        // The old flag is taken off the count before it is cleared, so a setting listed twice
        // takes off 1 the first time and 0 the second.
        counts[std::size_t(page)].edited -= int(flag.edited);
        flag.edited = false;
        if (page < pages.size())
            showSetting(pages.at(page), setting);
        pageChanged[std::size_t(page)] = true;
    }
    for (int page = 0; page < int(counts.size()); ++page) {
        if (pageChanged[std::size_t(page)])
            showPageMark(page);
    }
}

int viewState::matchingSettings() const
{
    return int(std::count_if(flags.begin(), flags.end(), [](const settingFlags& flag) { return flag.shown; }));
}

int viewState::matchingPages() const
{
    // A page counts with at least one shown setting, the same test by which showPageMatches
    // enables tabs under a filter.
    return int(std::count_if(counts.begin(), counts.end(), [](const pageCounts& count) { return count.shown > 0; }));
}

// Put together anew each time showSetting runs, because the layer a value comes from can change
// along with the value. Each part stands on its own line, the default last and in words.
QString viewState::toolTipOf(int setting) const
{
    const settingValues& values = core.values();
    const settingDescription& described = values.description(setting);
    return described.toolTip + QLatin1Char('\n') + settingPlaceText(described, tr("the selected adapter"), configFileName)
           + QLatin1Char('\n') + valueSourceText(values.layer(setting)) + QLatin1Char('\n')
           + tr("Default: %1").arg(valueInWords(described, values.defaultValueText(setting)));
}
