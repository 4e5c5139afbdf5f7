#include "app/searchBar.h"

#include "app/searchField.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>

searchBar::searchBar(QWidget* parent) : QWidget(parent)
{
    auto* label = new QLabel(QStringLiteral("Search:"));
    field = new searchField;
    field->setPlaceholderText(QStringLiteral("Name, MangledName or RegistryKey"));
    field->setClearButtonEnabled(true);
    label->setBuddy(field);
    changedOnly = new QCheckBox(QStringLiteral("Changed only"));
    changedOnly->setToolTip(QStringLiteral("Shows only settings whose value differs from the default"));
    matches = new QLabel;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(field, 1);
    row->addWidget(changedOnly);
    row->addWidget(matches);

    connect(field, &QLineEdit::textChanged, this, &searchBar::announceFilter);
    connect(changedOnly, &QCheckBox::toggled, this, &searchBar::announceFilter);
}

void searchBar::installFindShortcut(QWidget* window)
{
    auto* find = new QShortcut(QKeySequence::Find, window);
    connect(find, &QShortcut::activated, field, [this] {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    });
}

settingFilter searchBar::filter() const { return settingFilter{field->text().trimmed(), changedOnly->isChecked()}; }

void searchBar::showMatches(int settings, int pages)
{
    const settingFilter current = filter();
    if (!current.isActive())
        matches->clear();
    else if (settings == 0)
        matches->setText(QStringLiteral("No setting matches"));
    else
        matches->setText(QStringLiteral("%1 setting(s) on %2 page(s)").arg(settings).arg(pages));
}

void searchBar::announceFilter() { emit filterChanged(filter()); }
