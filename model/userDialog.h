#pragma once

class QString;

// How the program talks with its user: notices, the question before a save overwrites what another
// program changed, and the three-way question before unsaved changes are left behind. The program sets one at start (modal boxes for the
// panel, standard error for the command line); a test sets its own.
class userDialog {
public:
    enum class choice { save, discard, stay };
    enum class conflictAnswer { overwrite, reload, cancel };

    virtual void message(const QString& text) = 0;
    virtual conflictAnswer overwriteReloadOrCancel(const QString& text) = 0;
    virtual choice saveDiscardOrStay(const QString& text) = 0;

protected:
    ~userDialog() = default;
};

// Installs `dialog` (null for none) and returns the one it replaces.
userDialog* setUserDialog(userDialog* dialog);

// Through the dialog set. Without one, a notice is logged, the overwrite question logged and answered
// "overwrite", and the three-way question logged and answered "stay", which loses nothing.
void showMessage(const QString& text);
userDialog::conflictAnswer askOverwriteReloadOrCancel(const QString& text);
userDialog::choice askSaveDiscardOrStay(const QString& text);
