#pragma once

class QString;

// Shows one of the panel's fixed texts in a modal message box without parent and without title,
// and waits until the user closes it. Every notice and error of the panel goes through here.
void showMessage(const QString& text);
