#pragma once

struct descriptionData;
struct targetContext;

// Writes the header and source of the configuration reader into the folder "KelpSrc" of the
// current folder, named by the context's source base name. False when a file could not be
// opened or written whole.
bool generateSourceFiles(const descriptionData& description, const targetContext& context);
