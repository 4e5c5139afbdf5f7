#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QTableWidget;
class settingsCore;

// Lists what "&Save Conf File" would write now: page, setting, where, the stored value and the new
// one; each row can be put back to its stored value. Follows the values while it is open.
class pendingChangesDialog : public QDialog {
    Q_OBJECT

public:
    // `adapter` names the adapter a save writes the registry values under; `saveAction` is the
    // panel's "&Save Conf File", whose state the summary follows.
    pendingChangesDialog(settingsCore& core, const QString& adapter, const QString& configFileName,
                         QAction* saveAction, QWidget* parent = nullptr);

    QTableWidget* table() const { return rows; }
    QLabel* summaryLabel() const { return summary; }

private:
    void fillRows();
    // Rows are filled again once the current event is done: a revert button may be the sender.
    void scheduleFill();
    void showSummary();
    // "this value" or "these N values", as many as would be written.
    QString valuesPhrase() const;
    // Wide enough for every column where the screen allows, narrowing the "Where" column first.
    void fitToScreen();

    settingsCore& core;
    QString adapter;
    QString configFileName;
    QAction* saveAction = nullptr;
    int changeCount = 0;
    QLabel* summary = nullptr;
    QTableWidget* rows = nullptr;
    bool fillScheduled = false;
};
