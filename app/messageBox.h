#pragma once

class QString;

// Shows one of the panel's fixed texts in a modal message box without parent and without title,
// and waits until the user closes it. The program makes it the handler of every message.
void showMessageBox(const QString& text);

// Asks in a modal box with the buttons "Overwrite" (its answer true) and "Cancel", the default.
bool askOverwriteBox(const QString& text);
