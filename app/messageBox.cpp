/*
 * Asks the user through QMessageBox, each call building its own box and blocking in exec() until
 * it is closed. Both questions treat closing the box without a choice as the answer that changes
 * nothing.
 */
#include "app/messageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

void messageBoxDialog::message(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.exec();
}

userDialog::conflictAnswer messageBoxDialog::overwriteReloadOrCancel(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Retry | QMessageBox::Cancel);
    // Only the captions change; exec() still returns the standard codes, which the switch below
    // relies on.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("messageBoxDialog", "&Overwrite"));
    box.button(QMessageBox::Retry)->setText(QCoreApplication::translate("messageBoxDialog", "&Reload"));
    box.setDefaultButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return conflictAnswer::overwrite;
    case QMessageBox::Retry:
        return conflictAnswer::reload;
    // Cancel, Escape and closing the window all end here.
    default:
        return conflictAnswer::cancel;
    }
}

userDialog::choice messageBoxDialog::saveDiscardOrStay(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    QPushButton* save = box.addButton(QCoreApplication::translate("messageBoxDialog", "&Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("messageBoxDialog", "&Discard"), QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QCoreApplication::translate("messageBoxDialog", "&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(stay);
    // Closing the box or pressing Escape then counts as a click on this button.
    box.setEscapeButton(stay);
    box.exec();
    // With buttons added by text, exec() returns no standard code, so the clicked button itself is
    // compared.
    if (box.clickedButton() == save)
        return choice::save;
    if (box.clickedButton() == discard)
        return choice::discard;
    return choice::stay;
}
