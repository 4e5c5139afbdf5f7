#pragma once

#include "floorPage.h"

#include <QString>

#include <vector>

// Writes the same reader header and source as the panel's generator, straight from plain data
// with one QTextStream per file, into KelpSrc below `folder`; false when a file cannot be opened.
bool writeFloorSources(const QString& folder, const std::vector<floorPage>& pages);
