#pragma once

#include "model/settingFilter.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class searchField;

// The row above the pages: the search line, "Changed only" and how many settings match.
class searchBar : public QWidget {
    Q_OBJECT

public:
    explicit searchBar(QWidget* parent = nullptr);

    // Ctrl+F in `window` puts the focus into the search line.
    void installFindShortcut(QWidget* window);
    void showMatches(int settings, int pages);
    // Enter went to match `position` (from 1) of those counted last.
    void showMatchPosition(int position);
    settingFilter filter() const;

    searchField* line() const { return field; }
    QCheckBox* changedOnlyBox() const { return changedOnly; }
    QLabel* matchLabel() const { return matches; }

signals:
    void filterChanged(const settingFilter& filter);
    // Enter in the search line.
    void nextMatchWanted();

private:
    void announceFilter();
    void showCount();

    searchField* field = nullptr;
    QCheckBox* changedOnly = nullptr;
    QLabel* matches = nullptr;
    int matchingSettings = 0;
    int matchingPages = 0;
    int matchPosition = 0;
};
