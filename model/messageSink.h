#pragma once

#include <functional>

class QString;

// The one way every notice and error text of the panel reaches the user. The program sets the
// modal message box; a test or another front end sets its own handler.
using messageHandler = std::function<void(const QString& text)>;

void showMessage(const QString& text);
// Installs `handler` and returns the one it replaces (empty when none was set).
messageHandler setMessageHandler(messageHandler handler);
bool hasMessageHandler();
