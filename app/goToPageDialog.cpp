/*
 * Lets the user type part of a page name and turns it into a page index. The constructor wires OK
 * to accept(), which looks the text up with pageMatching() and either reports the index through
 * pageChosen or leaves the dialog open with a message.
 */
#include "app/goToPageDialog.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

goToPageDialog::goToPageDialog(const QStringList& pageNames, QWidget* parent) : QDialog(parent), names(pageNames)
{
    setWindowTitle(tr("Go to Page"));
    line = new QLineEdit;
    line->setPlaceholderText(tr("Page name"));
    auto* completer = new QCompleter(names, line);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Offers names by the same rule as pageMatching()'s second pass, so a text with suggestions
    // also finds a page.
    completer->setFilterMode(Qt::MatchContains);
    line->setCompleter(completer);
    notFound = new QLabel;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &goToPageDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("&Page:"), line);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(notFound);
    layout->addWidget(buttons);
    line->setMinimumWidth(line->fontMetrics().averageCharWidth() * 40);
}

int goToPageDialog::pageMatching(const QStringList& pageNames, const QString& text)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return -1;
    // A full pass for equal names comes first: with pages "Texture Filter" and "Filter", "filter"
    // gives 1, not 0.
    for (int page = 0; page < pageNames.size(); ++page)
        if (pageNames.at(page).compare(wanted, Qt::CaseInsensitive) == 0)
            return page;
    for (int page = 0; page < pageNames.size(); ++page)
        if (pageNames.at(page).contains(wanted, Qt::CaseInsensitive))
            return page;
    return -1;
}

void goToPageDialog::accept()
{
    const int page = pageMatching(names, line->text());
    if (page < 0) {
        notFound->setText(tr("No page name holds \"%1\".").arg(line->text().trimmed()));
        // Skipping QDialog::accept() keeps the dialog open for another try.
        return;
    }
    emit pageChosen(page);
    QDialog::accept();
}
