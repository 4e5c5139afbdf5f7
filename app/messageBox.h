#pragma once

#include "model/userDialog.h"

// The panel's user dialog: each notice and question in a modal message box without parent and
// without title, waiting until the user closes it. The program sets it at start.
class messageBoxDialog : public userDialog {
public:
    void message(const QString& text) override;
    // The buttons "Overwrite" (its answer true) and "Cancel", the default.
    bool question(const QString& text) override;
    // The buttons "Save", "Discard" and "Stay", the default.
    choice saveDiscardOrStay(const QString& text) override;
};
