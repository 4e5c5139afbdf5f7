#pragma once

class settingsCore;
struct saveResult;

// After a save: each setting's stored texts become what the registry and the file hold now, and
// a written setting's value counts as coming from there. A registry value the save could not write
// and a file that was not replaced keep their earlier texts.
void recordSavedTexts(settingsCore& core, const saveResult& result);
