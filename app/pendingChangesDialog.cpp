/*
 * Shows the rows that pendingChanges() returns and asks for the whole list anew instead of
 * adjusting single rows. The constructor fills the table and then sizes the dialog to it. From
 * then on a value change schedules a fresh fill, while a change of the save action only rewrites
 * the summary line. That line relies on the count taken at the last fill.
 */
#include "app/pendingChangesDialog.h"

#include "export/pendingChanges.h"
#include "model/settingsCore.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QScreen>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The order is the order on screen, and the header labels in the constructor must follow it;
// columnCount stays last so that it equals the number of columns.
enum column { pageColumn, settingColumn, whereColumn, storedColumn, newColumn, revertColumn, columnCount };

// A bit field's number in hexadecimal whether it was read (decimal) or made by the view (hex), so
// that the stored and the new value read alike; any other text as it is.
QString numberForm(const settingDescription& described, const QString& text)
{
    // A null text passes through as null, which valueCell takes to mean that there is nothing to
    // add in brackets.
    if (described.kind != editorKind::bits || text.isNull())
        return text;
    bool ok = false;
    // Base 0 accepts decimal and 0x forms. A negative number fails as unsigned and is read again
    // as signed, keeping its bits: "10" gives 0x0000000a and "-1" gives 0xffffffff.
    quint32 number = text.toUInt(&ok, 0);
    if (!ok)
        number = quint32(text.toInt(&ok, 0));
    return ok ? QStringLiteral("0x%1").arg(number, 8, 16, QLatin1Char('0')) : text;
}

// Words first, then the raw text in brackets where it adds something: "On" and "1" give "On (1)",
// while "5" and "5" give just "5".
QString valueCell(const settingDescription& described, const QString& words, const QString& text)
{
    const QString shown = numberForm(described, text);
    if (shown.isNull() || words == shown)
        return words;
    return words + QStringLiteral(" (") + shown + QLatin1Char(')');
}

QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Setting the flags outright leaves out Qt::ItemIsEditable, so a double click cannot open an
    // editor in the cell.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text);
    return item;
}
}  // namespace

pendingChangesDialog::pendingChangesDialog(settingsCore& core, const QString& adapter, const QString& configFileName,
                                           QAction* saveAction, QWidget* parent)
    : QDialog(parent), core(core), adapter(adapter), configFileName(configFileName), saveAction(saveAction)
{
    setWindowTitle(tr("Pending Changes"));
    summary = new QLabel;
    rows = new QTableWidget(0, columnCount);
    rows->setHorizontalHeaderLabels({tr("Page"), tr("Setting"), tr("Where"), tr("Stored value"), tr("New value"), QString()});
    rows->verticalHeader()->hide();
    rows->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // "Where" takes what room is left, so that the values and Revert stay in view; its cells show
    // the whole text as tool tips.
    rows->horizontalHeader()->setSectionResizeMode(whereColumn, QHeaderView::Stretch);
    rows->setTextElideMode(Qt::ElideMiddle);
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so it arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(rows);
    layout->addWidget(buttons);
    connect(&core.values(), &settingValues::valueChanged, this, &pendingChangesDialog::scheduleFill);
    // The action may be null; the summary then never speaks of a disabled save. Otherwise it is
    // read at every refresh and has to outlive the dialog.
    if (saveAction)
        connect(saveAction, &QAction::changed, this, &pendingChangesDialog::showSummary);
    // The rows must be there first, because fitToScreen measures their contents.
    fillRows();
    fitToScreen();
}

// Adds up margins, frame, scroll bar and the wider of cell and header for each column, then limits
// the sum to 480 pixels at least and nine tenths of the screen at most. Without a screen it
// assumes 1024 by 768, which gives at most 921 wide and 512 high.
void pendingChangesDialog::fitToScreen()
{
    const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int maxWidth = available.width() * 9 / 10;
    QHeaderView* header = rows->horizontalHeader();
    const QMargins margins = layout()->contentsMargins();
    int wanted = margins.left() + margins.right() + 2 * rows->frameWidth() + rows->verticalScrollBar()->sizeHint().width();
    const QAbstractItemView* view = rows;  // the size hints are public there
    for (int column = 0; column < columnCount; ++column)
        wanted += qMax(view->sizeHintForColumn(column), header->sectionSizeHint(column));
    const int wantedHeight = qMin(available.height() * 2 / 3, qMax(360, sizeHint().height()));
    resize(qBound(480, wanted, maxWidth), wantedHeight);
}

void pendingChangesDialog::showSummary()
{
    if (changeCount == 0)
        summary->setText(tr("Nothing would be written: every value is as stored."));
    else if (saveAction && !saveAction->isEnabled())
        summary->setText(tr("Nothing was edited, so \"Save Conf File\" is not available; once it is, it also writes %1:")
                             .arg(valuesPhrase()));
    else
        summary->setText(tr("\"Save Conf File\" would write %1 now:").arg(valuesPhrase()));
}

QString pendingChangesDialog::valuesPhrase() const
{
    return changeCount == 1 ? tr("this value") : tr("these %n values", nullptr, changeCount);
}

// Many changes within one event, such as a whole group being restored, lead to a single fill: the
// first starts the timer and the rest return at the flag.
void pendingChangesDialog::scheduleFill()
{
    if (fillScheduled)
        return;
    fillScheduled = true;
    // Passing `this` as context drops the call if the dialog is destroyed before the timer fires.
    QTimer::singleShot(0, this, [this] {
        fillScheduled = false;
        fillRows();
    });
}

void pendingChangesDialog::fillRows()
{
    const QList<pendingChange> changes = pendingChanges(core, adapter, configFileName);
    // The count must be set before showSummary, which chooses its sentence by it.
    changeCount = int(changes.size());
    showSummary();
    // Going through zero rows removes the old items and Revert buttons, so nothing of an earlier
    // fill remains.
    rows->setRowCount(0);
    rows->setRowCount(int(changes.size()));
    const descriptionData& description = core.description();
    for (int row = 0; row < changes.size(); ++row) {
        const pendingChange& change = changes.at(row);
        rows->setItem(row, pageColumn, readOnlyItem(withoutMnemonic(description.pages.at(std::size_t(change.page)).name)));
        rows->setItem(row, settingColumn, readOnlyItem(description.settings.at(std::size_t(change.setting)).shownName()));
        rows->setItem(row, whereColumn, readOnlyItem(change.where));
        const settingDescription& described = description.settings.at(std::size_t(change.setting));
        rows->setItem(row, storedColumn, readOnlyItem(valueCell(described, change.storedWords, change.storedText)));
        rows->setItem(row, newColumn, readOnlyItem(valueCell(described, change.newWords, change.newText)));
        auto* revert = new QPushButton(tr("Revert"));
        revert->setToolTip(tr("Puts the setting back to its stored value"));
        // The button keeps the setting's number, not the row's, as a row number holds only until
        // the next fill.
        const int setting = change.setting;
        connect(revert, &QPushButton::clicked, this, [this, setting] { revertPendingChange(core, setting); });
        rows->setCellWidget(row, revertColumn, revert);
    }
}
