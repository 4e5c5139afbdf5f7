#pragma once

#include <vector>

// Widths of tabs sharing `available` pixels along a bar. Tabs keep their `hints` when those fit;
// otherwise every tab gives up the same number of pixels, down to its minimum (so the widest
// titles shrink most), and below the sum of the `minimums` every tab takes its minimum.
std::vector<int> sharedTabWidths(const std::vector<int>& hints, const std::vector<int>& minimums, int available);
