#pragma once

#include "export/saveResult.h"

class settingsCore;
struct targetContext;

// Saves the configuration in one pass: every modified setting that lives in the registry is
// written under the context's adapter key, every other one becomes an element of the new
// configuration file, after the previous file's unconsumed elements. The file replaces the old one
// only once it is written whole. Shows nothing; the caller tells the user.
saveResult writeConfiguration(settingsCore& core, const targetContext& context);
