#pragma once

#include <QList>

class settingsCore;
struct saveResult;

// After a save: each setting's stored texts become what the registry and the file hold now, and
// a written setting's value counts as coming from there. A registry value the save could not write
// and a file that was not replaced keep their earlier texts.
// Returns the settings whose value is now what their store holds.
QList<int> recordSavedTexts(settingsCore& core, const saveResult& result);
