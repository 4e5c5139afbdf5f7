#pragma once

#include "model/settingFilter.h"
#include "model/settingMarks.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class pageTabWidget;
class QWidget;
class settingsCore;
class tab;

// What the panel shows about the settings besides their values: the marks of settings that differ
// from the default or were edited since the last load or save, the tool tips that tell where a value
// lives and came from, and the search filter. Everything is worked out from the settings' values;
// the widgets of a page follow through applyViewState, also for a page built later.
class viewState : public QObject {
    Q_OBJECT

public:
    // `pages` are the dialog's pages, one per described page, in `tabs`.
    viewState(settingsCore& core, pageTabWidget* tabs, const QList<tab*>& pages, const QString& configFileName,
              QObject* parent = nullptr);

    // Brings the widgets of page `index`, if built, to the marks, tool tips and filter.
    void applyViewState(int index);
    void setFilter(const settingFilter& filter);
    const settingMarks& marks() const { return settingMarkSet; }
    // The values as they are now are the loaded or saved ones: every setting's, or those of `settings`.
    void recordLoaded();
    void recordLoaded(const QList<int>& settings);

    int matchingSettings() const;
    int matchingPages() const;
    // The setting passes the filter (every one does without a filter).
    bool isShown(int setting) const { return flags[std::size_t(setting)].shown; }
    const settingFilter& filter() const { return currentFilter; }

signals:
    // The filter or a value changed which settings and pages match.
    void matchesChanged(int settings, int pages);

private:
    struct settingFlags {
        bool differs = false;
        bool edited = false;
        bool shown = false;  // counted in once the filter is first applied
    };
    struct pageCounts {
        int differing = 0;
        int edited = 0;
        int shown = 0;
        // The counts the page's tab shows; -1 before it shows any.
        int markedDiffering = -1;
        int markedEdited = -1;
    };

    void settingChanged(int setting);
    // As settingChanged for each of `settings`, with each page's mark, groups and the matches shown
    // once at the end rather than once per setting.
    void settingsChanged(const QList<int>& settings);
    // Recomputes the flags of `setting` and its page's counts; true when whether it is shown changed.
    bool updateFlags(int setting);
    void showSetting(tab* page, int setting) const;
    void showGroups(tab* page) const;
    // Marks the page's tab when its counts differ from the ones it shows.
    void showPageMark(int page);
    // The page's name, and what its tab's mark stands for.
    QString pageToolTip(int page) const;
    // Enables the pages with a match and moves off a page without one.
    void showPageMatches();
    QString toolTipOf(int setting) const;

    settingsCore& core;
    settingMarks settingMarkSet;
    pageTabWidget* tabs;
    const QList<tab*>& pages;
    QString configFileName;
    settingFilter currentFilter;
    std::vector<int> pageOfSetting;
    // The names of each setting's page and of the groups around it, as the search finds them;
    // gathered when a search first needs them.
    const std::vector<QString>& placesOfSettings();
    std::vector<QString> placeOfSetting;
    std::vector<settingFlags> flags;
    std::vector<pageCounts> counts;
    // Drawn once: a save or Set Default All changes the counts of a page once per setting.
    QIcon editedMark;
    QIcon differingMark;
};
