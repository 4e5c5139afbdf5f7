#pragma once

#include <memory>

class settingsCore;
struct targetContext;

// Loads the target's description and gives every setting its starting value in three layers: the
// description's default, the previous configuration file, the registry under the context's adapter
// key. Damaged files and the description's own complaints are told through showMessage, in the
// order the panel has always shown them. A missing description gives a core without pages.
std::unique_ptr<settingsCore> loadSettings(const targetContext& context);
