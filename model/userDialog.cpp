/*
 * Keeps one process-wide pointer to the dialog in use and sends notices and questions through it,
 * or logs them while it is null.
 */
#include "model/userDialog.h"

#include <QDebug>
#include <QString>

#include <utility>

namespace {
userDialog*& currentDialog()
{
    static userDialog* dialog = nullptr;
    return dialog;
}
}  // namespace

// The pointer does not own the dialog, so whoever installs one keeps it alive while it is set.
userDialog* setUserDialog(userDialog* dialog) { return std::exchange(currentDialog(), dialog); }

void showMessage(const QString& text)
{
    if (currentDialog())
        currentDialog()->message(text);
    else
        qWarning().noquote() << text;
}

userDialog::conflictAnswer askOverwriteReloadOrCancel(const QString& text)
{
    if (currentDialog())
        return currentDialog()->overwriteReloadOrCancel(text);
    qWarning().noquote() << text;
    return userDialog::conflictAnswer::overwrite;
}

userDialog::choice askSaveDiscardOrStay(const QString& text)
{
    if (currentDialog())
        return currentDialog()->saveDiscardOrStay(text);
    qWarning().noquote() << text;
    return userDialog::choice::stay;
}
