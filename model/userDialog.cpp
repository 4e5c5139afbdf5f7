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

userDialog* setUserDialog(userDialog* dialog) { return std::exchange(currentDialog(), dialog); }

void showMessage(const QString& text)
{
    if (currentDialog())
        currentDialog()->message(text);
    else
        qWarning().noquote() << text;
}

bool askQuestion(const QString& text)
{
    if (currentDialog())
        return currentDialog()->question(text);
    qWarning().noquote() << text;
    return true;
}

userDialog::choice askSaveDiscardOrStay(const QString& text)
{
    if (currentDialog())
        return currentDialog()->saveDiscardOrStay(text);
    qWarning().noquote() << text;
    return userDialog::choice::stay;
}
