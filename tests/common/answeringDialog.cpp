#include "answeringDialog.h"

answeringDialog::answeringDialog() : previous(setUserDialog(this)) {}

answeringDialog::~answeringDialog() { setUserDialog(previous); }

void answeringDialog::message(const QString& text) { messages.append(text); }

bool answeringDialog::question(const QString& text)
{
    questions.append(text);
    return agrees;
}

userDialog::choice answeringDialog::saveDiscardOrStay(const QString& text)
{
    questions.append(text);
    return chosen;
}
