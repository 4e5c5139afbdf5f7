/*
 * Swaps itself in through setUserDialog and keeps the dialog handed back for the destructor, so
 * nested instances must end in reverse order of creation.
 */
#include "answeringDialog.h"

answeringDialog::answeringDialog() : previous(setUserDialog(this)) {}

answeringDialog::~answeringDialog() { setUserDialog(previous); }

void answeringDialog::message(const QString& text) { messages.append(text); }

userDialog::conflictAnswer answeringDialog::overwriteReloadOrCancel(const QString& text)
{
    questions.append(text);
    return onConflict;
}

userDialog::choice answeringDialog::saveDiscardOrStay(const QString& text)
{
    questions.append(text);
    return chosen;
}
