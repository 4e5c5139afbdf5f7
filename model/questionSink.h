#pragma once

#include <functional>

class QString;

// The one way the panel asks the user a yes-or-no question. The program sets a modal box; a test or
// another front end sets its own handler.
using questionHandler = std::function<bool(const QString& text)>;

// True when the user agrees; without a handler, the question is logged and answered yes.
bool askQuestion(const QString& text);
// Installs `handler` and returns the one it replaces (empty when none was set).
questionHandler setQuestionHandler(questionHandler handler);
bool hasQuestionHandler();
