#pragma once

#include "model/userDialog.h"

#include <QStringList>

// While it lives, the user dialog of the code under test: keeps every notice and every question and
// answers as set. The dialog before is put back after.
class answeringDialog : public userDialog {
public:
    answeringDialog();
    ~answeringDialog();
    answeringDialog(const answeringDialog&) = delete;
    answeringDialog& operator=(const answeringDialog&) = delete;

    void message(const QString& text) override;
    conflictAnswer overwriteReloadOrCancel(const QString& text) override;
    choice saveDiscardOrStay(const QString& text) override;

    QStringList messages;
    QStringList questions;
    // The answers to the overwrite question and to the save-or-discard one.
    conflictAnswer onConflict = conflictAnswer::overwrite;
    choice chosen = choice::stay;

private:
    userDialog* previous;
};
