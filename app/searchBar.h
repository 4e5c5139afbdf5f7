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
    settingFilter filter() const;

    searchField* line() const { return field; }
    QCheckBox* changedOnlyBox() const { return changedOnly; }
    QLabel* matchLabel() const { return matches; }

signals:
    void filterChanged(const settingFilter& filter);

private:
    void announceFilter();

    searchField* field = nullptr;
    QCheckBox* changedOnly = nullptr;
    QLabel* matches = nullptr;
};
