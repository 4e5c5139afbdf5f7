#pragma once

class settingsCore;
struct saveResult;
struct targetContext;

// Whether a save would overwrite something another program changed since the panel read it: the
// configuration file's bytes, or a registry value the save writes (under the adapter it was read
// under). The caller asks the user before it saves; an unreachable file counts as unchanged, as the
// save itself refuses it.
bool changedSinceLoad(const settingsCore& core, const targetContext& context);

// After a save, what it wrote becomes what the next save compares with.
void rememberSavedState(settingsCore& core, const targetContext& context, const saveResult& result);
