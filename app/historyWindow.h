#pragma once

#include "export/historyStore.h"

#include <QDialog>
#include <QList>

class drvTuner;
class QLabel;
class QPushButton;
class QTableWidget;

// File > History...: the saves kept beside the configuration file, newest first; choosing one shows
// what it changed, and its button puts back the values as they were just before it, as edits the
// user can see in Pending Changes, undo, and save.
class historyWindow : public QDialog {
    Q_OBJECT

public:
    explicit historyWindow(drvTuner& panel);

    QTableWidget* savesTable() const { return saves; }
    QTableWidget* changesTable() const { return changes; }
    QPushButton* restoreButton() const { return restore; }
    // Applies the values before the chosen save as one undoable step.
    void restoreBeforeChosen();

private:
    void showChosen();

    drvTuner& panel;
    QList<historyItem> items;
    QLabel* summary = nullptr;
    QTableWidget* saves = nullptr;
    QTableWidget* changes = nullptr;
    QPushButton* restore = nullptr;
};
