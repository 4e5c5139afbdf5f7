#pragma once

#include <QString>

#include <functional>

// What the user decides when unsaved edits would be left behind (closing, switching the target or
// the adapter): save them first, throw them away, or stay where they are.
enum class unsavedAnswer { save, discard, keep };

// Asks with `text`; `keepButton` is the label of the button that stays ("Cancel", "Stay").
using unsavedQuestion = std::function<unsavedAnswer(const QString& text, const QString& keepButton)>;

// Asks through the installed question: a modal box unless a test has installed its own.
unsavedAnswer askAboutUnsavedChanges(const QString& text, const QString& keepButton);

// Installs `ask` and returns the one it replaces.
unsavedQuestion setUnsavedChangesQuestion(unsavedQuestion ask);
