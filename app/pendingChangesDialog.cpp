#include "app/pendingChangesDialog.h"

#include "export/pendingChanges.h"
#include "model/settingsCore.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
enum column { pageColumn, settingColumn, whereColumn, storedColumn, newColumn, revertColumn, columnCount };

QString valueCell(const QString& words, const QString& text)
{
    if (text.isNull() || words == text)
        return words;
    return words + QStringLiteral(" (") + text + QLatin1Char(')');
}

QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text);
    return item;
}
}  // namespace

pendingChangesDialog::pendingChangesDialog(settingsCore& core, const QString& adapter, const QString& configFileName,
                                           QWidget* parent)
    : QDialog(parent), core(core), adapter(adapter), configFileName(configFileName)
{
    setWindowTitle(QStringLiteral("Pending Changes"));
    summary = new QLabel;
    rows = new QTableWidget(0, columnCount);
    rows->setHorizontalHeaderLabels({QStringLiteral("Page"), QStringLiteral("Setting"), QStringLiteral("Where"),
                                     QStringLiteral("Stored value"), QStringLiteral("New value"), QString()});
    rows->verticalHeader()->hide();
    rows->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The place takes the room left; the Revert buttons keep their own width.
    rows->horizontalHeader()->setSectionResizeMode(whereColumn, QHeaderView::Stretch);
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(rows);
    layout->addWidget(buttons);
    resize(1100, 360);

    connect(&core.values(), &settingValues::valueChanged, this, &pendingChangesDialog::scheduleFill);
    fillRows();
}

void pendingChangesDialog::scheduleFill()
{
    if (fillScheduled)
        return;
    fillScheduled = true;
    QTimer::singleShot(0, this, [this] {
        fillScheduled = false;
        fillRows();
    });
}

void pendingChangesDialog::fillRows()
{
    const QList<pendingChange> changes = pendingChanges(core, adapter, configFileName);
    if (changes.isEmpty())
        summary->setText(QStringLiteral("Nothing would be written: every value is as stored."));
    else if (changes.size() == 1)
        summary->setText(QStringLiteral("\"Save Conf File\" would write this value now:"));
    else
        summary->setText(QStringLiteral("\"Save Conf File\" would write these %1 values now:").arg(changes.size()));
    rows->setRowCount(0);
    rows->setRowCount(int(changes.size()));
    const descriptionData& description = core.description();
    for (int row = 0; row < changes.size(); ++row) {
        const pendingChange& change = changes.at(row);
        rows->setItem(row, pageColumn, readOnlyItem(withoutMnemonic(description.pages.at(std::size_t(change.page)).name)));
        rows->setItem(row, settingColumn, readOnlyItem(description.settings.at(std::size_t(change.setting)).shownName()));
        rows->setItem(row, whereColumn, readOnlyItem(change.where));
        rows->setItem(row, storedColumn, readOnlyItem(valueCell(change.storedWords, change.storedText)));
        rows->setItem(row, newColumn, readOnlyItem(valueCell(change.newWords, change.newText)));
        auto* revert = new QPushButton(QStringLiteral("Revert"));
        revert->setToolTip(QStringLiteral("Puts the setting back to its stored value"));
        const int setting = change.setting;
        connect(revert, &QPushButton::clicked, this, [this, setting] { revertPendingChange(core, setting); });
        rows->setCellWidget(row, revertColumn, revert);
    }
}
