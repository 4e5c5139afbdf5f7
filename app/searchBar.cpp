/*
 * Turns the search line and the check box into one filter and writes beside them how many settings
 * match. A change of either control goes out as filterChanged; the numbers come in through
 * showMatches and showMatchPosition, which store them and have showCount write the label anew.
 */
#include "app/searchBar.h"

#include "app/searchField.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>

searchBar::searchBar(QWidget* parent) : QWidget(parent)
{
    auto* label = new QLabel(tr("&Search:"));
    field = new searchField;
    field->setPlaceholderText(tr("Find a setting"));
    field->setToolTip(tr("Finds settings by name, registry value, tool tip, choice, group or page; "
                         "Enter goes to the next one, Escape clears the search"));
    label->setBuddy(field);
    changedOnly = new QCheckBox(tr("&Changed only"));
    changedOnly->setToolTip(tr("Shows only settings whose value differs from the default"));
    matches = new QLabel;
    // Room for the longest count, so that the line does not change its width as the count changes.
    matches->setMinimumWidth(matches->fontMetrics().horizontalAdvance(tr("%1 of %2 settings on %3 pages").arg(999).arg(999).arg(99)));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(field, 1);
    row->addWidget(changedOnly);
    row->addWidget(matches);

    connect(field, &QLineEdit::textChanged, this, &searchBar::announceFilter);
    connect(changedOnly, &QCheckBox::toggled, this, &searchBar::announceFilter);
    connect(field, &QLineEdit::returnPressed, this, &searchBar::nextMatchWanted);
}

void searchBar::installFindShortcut(QWidget* window)
{
    auto* find = new QShortcut(QKeySequence::Find, window);
    // The shortcut belongs to the window and may outlive this bar. With the field as context the
    // connection ends when the field goes, so the lambda cannot reach a deleted one.
    connect(find, &QShortcut::activated, field, [this] {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    });
}

// Spaces around the text are dropped, so a line of spaces alone filters like an empty one.
settingFilter searchBar::filter() const { return settingFilter{field->text().trimmed(), changedOnly->isChecked()}; }

void searchBar::showMatches(int settings, int pages)
{
    matchingSettings = settings;
    matchingPages = pages;
    // A position belongs to the count it was found in, so a new count starts without one.
    matchPosition = 0;
    showCount();
}

void searchBar::showMatchPosition(int position)
{
    matchPosition = position;
    showCount();
}

void searchBar::showCount()
{
    if (!filter().isActive()) {
        matches->clear();
        return;
    }
    if (matchingSettings == 0) {
        matches->setText(tr("No setting matches"));
        return;
    }
    const QString settings = matchingSettings == 1 ? tr("1 setting") : tr("%n settings", nullptr, matchingSettings);
    const QString pages = matchingPages == 1 ? tr("1 page") : tr("%n pages", nullptr, matchingPages);
    const QString count = tr("%1 on %2").arg(settings, pages);
    // With 12 matches on 3 pages this reads "12 settings on 3 pages", and "2 of 12 settings on 3
    // pages" once Enter has gone to the second.
    matches->setText(matchPosition > 0 ? tr("%1 of %2").arg(matchPosition).arg(count) : count);
}

void searchBar::announceFilter() { emit filterChanged(filter()); }
