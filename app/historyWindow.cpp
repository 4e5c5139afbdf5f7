/*
 * Shows the saves kept in the history folder and can bring back the values from before a chosen
 * one. The constructor reads the entries once into a list whose order the upper table follows row
 * by row. Selecting a row fills the lower table with that save's changes, and the button puts the
 * earlier values into the panel's settings as edits, in one undo step. The configuration file is
 * not written here; the panel is only marked as having unsaved changes.
 */
#include "app/historyWindow.h"

#include "app/drvTuner.h"
#include "app/settingsUndo.h"
#include "export/historyRestore.h"
#include "export/historyWords.h"
#include "machine/adapters.h"
#include "model/settingNameIndex.h"
#include "model/userDialog.h"
#include "model/settingsCore.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The enumerators are column indexes counted from 0, so the last one is the column count:
// saveColumns is 6, matching the six header labels given in the constructor. A new column needs
// its label at the same position.
enum saveColumn { numberColumn, timeColumn, programColumn, userColumn, adapterColumn, settingsColumn, saveColumns };
enum changeColumn { settingColumn, whereColumn, beforeColumn, afterColumn, storedColumn, changeColumns };

QTableWidget* newTable(int columns, const QStringList& headers)
{
    auto* table = new QTableWidget(0, columns);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

// The table takes ownership of the item. The tool tip repeats the text so that it can be read in
// full when the column is too narrow.
void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setToolTip(text);
    table->setItem(row, column, cell);
}

// A null string means that nothing was stored and shows as "(none)"; a stored but empty string
// stays empty, so the two can be told apart.
QString storedText(const QString& stored)
{
    return stored.isNull() ? QCoreApplication::translate("historyWindow", "(none)") : stored;
}
}  // namespace

// The panel must have loaded its description first, since settings() is null before that and is
// dereferenced here.
historyWindow::historyWindow(drvTuner& panel) : QDialog(&panel), panel(panel)
{
    setWindowTitle(tr("History of Saves"));
    const targetContext context = panel.context();
    const QString folder = historyFolder(*panel.settings(), context);
    items = readHistory(context, folder);

    summary = new QLabel(items.isEmpty() ? tr("No save is kept in %1 yet.").arg(QDir::toNativeSeparators(folder))
                                         : tr("The last %n save(s), newest first, kept in %1:", nullptr, int(items.size()))
                                               .arg(QDir::toNativeSeparators(folder)));
    summary->setWordWrap(true);
    saves = newTable(saveColumns, {tr("No."), tr("Time (UTC)"), tr("Program"), tr("User"), tr("Adapter"), tr("Settings changed")});
    changes = newTable(changeColumns, {tr("Setting"), tr("Where"), tr("Before"), tr("After"), tr("Stored before \u2192 after")});
    for (int row = 0; row < items.size(); ++row) {
        const historyItem& item = items.at(row);
        saves->insertRow(row);
        setCell(saves, row, numberColumn, QString::number(row + 1));
        // A damaged entry still takes a row, which keeps row and list index equal; showChosen()
        // and restoreBeforeChosen() both rely on that.
        if (item.damaged) {
            // Both texts go into one arg() call, so a "%2" inside the file name is not taken for a
            // placeholder.
            setCell(saves, row, timeColumn, tr("damaged entry %1: %2").arg(item.fileName, item.problem));
            continue;
        }
        const historyEntry& entry = item.entry;
        setCell(saves, row, timeColumn, entry.time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        setCell(saves, row, programColumn, entry.program);
        setCell(saves, row, userColumn, entry.user + QLatin1Char('@') + entry.computer);
        setCell(saves, row, adapterColumn, adapterDisplayText(entry.adapter));
        QStringList names;
        for (const historyChange& change : entry.changes)
            names.append(change.name);
        setCell(saves, row, settingsColumn, names.join(QStringLiteral(", ")));
    }
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(saves);
    splitter->addWidget(changes);

    restore = new QPushButton(tr("&Restore the state before this save"));
    restore->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->addButton(restore, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(restore, &QPushButton::clicked, this, &historyWindow::restoreBeforeChosen);
    connect(saves, &QTableWidget::itemSelectionChanged, this, &historyWindow::showChosen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(splitter);
    layout->addWidget(buttons);
    resize(1000, 560);
    // Selecting comes after the connection to showChosen(), so the newest save's changes are
    // filled in as the window opens.
    if (!items.isEmpty())
        saves->selectRow(0);
}

void historyWindow::showChosen()
{
    const int row = saves->currentRow();
    // currentRow() is -1 when no row is current, so the range is tested before the list is read.
    const bool readable = row >= 0 && row < items.size() && !items.at(row).damaged;
    restore->setEnabled(readable);
    // Old rows go before the early return, so a damaged entry does not leave the previous save's
    // changes on display.
    changes->setRowCount(0);
    if (!readable)
        return;
    const descriptionData& description = panel.settings()->description();
    const QList<historyChange>& changed = items.at(row).entry.changes;
    // The rows must exist before setCell() fills them, as a table widget ignores items set outside
    // its rows.
    changes->setRowCount(int(changed.size()));
    for (int index = 0; index < changed.size(); ++index) {
        const historyChange& change = changed.at(index);
        setCell(changes, index, settingColumn, change.name);
        setCell(changes, index, whereColumn,
                (change.inRegistry ? tr("registry value %1") : tr("file element %1")).arg(change.place));
        setCell(changes, index, beforeColumn, historyValueShown(description, change.mangledName, change.oldValueText));
        setCell(changes, index, afterColumn, historyValueShown(description, change.mangledName, change.newValueText));
        setCell(changes, index, storedColumn, storedText(change.oldStored) + QStringLiteral(" \u2192 ") + storedText(change.newStored));
    }
}

void historyWindow::restoreBeforeChosen()
{
    // Saves are counted from 1 with the newest first, as in the "No." column: row 0 is save 1.
    const int number = saves->currentRow() + 1;
    profile before;
    QString problem;
    if (!valuesBeforeSave(items, number, before, problem)) {
        showMessage(problem);
        return;
    }
    settingValues& values = panel.settings()->values();
    QStringList refused;
    bool changed = false;
    const settingNameIndex settingOfName(panel.settings()->description().settings);
    // The whole restore is one undo step, however many values it sets. The lambda fills `refused`
    // and `changed` by reference, and both are read after the call.
    panel.undoSteps()->asOneStep(tr("Restore the state before save %1").arg(number), [&] {
        for (const profileEntry& entry : before.entries) {
            const int found = settingOfName.find(entry.mangledName);
            // A value that already matches is skipped, so restoring the state the panel is in
            // leaves the save flag alone.
            if (found >= 0 && values.valueText(found) == entry.valueText)
                continue;
            // The index is tested first, so setValueText() is not called with a negative one. A
            // refused value does not stop the loop: the remaining ones are still restored, and the
            // refused are listed together at the end.
            if (found < 0 || !values.setValueText(found, entry.valueText, valueLayer::edited))
                refused.append(entry.displayName + QStringLiteral(" (") + entry.mangledName + QStringLiteral(") = \"") +
                               entry.valueText + QLatin1Char('"'));
            else
                changed = true;
        }
    });
    if (changed)
        panel.setSaveFlag(true);
    if (!refused.isEmpty())
        showMessage(tr("These values of the history were not taken, since the description has no such setting or the "
                       "setting does not take the value:\n") +
                    refused.join(QLatin1Char('\n')));
}
