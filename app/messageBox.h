#pragma once

#include "model/userDialog.h"

// The panel's user dialog: each notice and question in a modal message box without parent and
// without title, waiting until the user closes it. The program sets it at start.
class messageBoxDialog : public userDialog {
public:
    void message(const QString& text) override;
    // The buttons "Overwrite", "Reload" and "Cancel", the default.
    conflictAnswer overwriteReloadOrCancel(const QString& text) override;
    // The buttons "Save", "Discard" and "Cancel", the default.
    choice saveDiscardOrStay(const QString& text) override;
};
