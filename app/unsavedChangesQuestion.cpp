/*
 * Sends the question about unsaved edits through one replaceable function object, which starts as
 * a modal message box. Replacing it hands back the previous one, so a caller can restore it
 * afterwards.
 */
#include "app/unsavedChangesQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {
unsavedAnswer askWithMessageBox(const QString& text, const QString& keepButton)
{
    QMessageBox box;
    box.setText(text);
    QPushButton* save = box.addButton(QCoreApplication::translate("unsavedChanges", "&Save"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("unsavedChanges", "&Discard"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(keepButton, QMessageBox::RejectRole);
    // Enter and Escape both leave the edits where they are.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == save)
        return unsavedAnswer::save;
    if (box.clickedButton() == discard)
        return unsavedAnswer::discard;
    // Whatever is neither Save nor Discard counts as keep, so no edit is lost by dismissing the
    // box.
    return unsavedAnswer::keep;
}

unsavedQuestion& currentQuestion()
{
    // Built on first use, so asking and installing work in either order.
    static unsavedQuestion ask = askWithMessageBox;
    return ask;
}
}  // namespace

unsavedAnswer askAboutUnsavedChanges(const QString& text, const QString& keepButton)
{
    return currentQuestion()(text, keepButton);
}

unsavedQuestion setUnsavedChangesQuestion(unsavedQuestion ask) { return std::exchange(currentQuestion(), std::move(ask)); }
