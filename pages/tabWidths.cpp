#include "pages/tabWidths.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

std::vector<int> sharedTabWidths(const std::vector<int>& hints, const std::vector<int>& minimums, int available)
{
    const std::size_t count = hints.size();
    std::vector<int> slacks(count);
    long long hintSum = 0;
    long long slackSum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        slacks[i] = std::max(0, hints[i] - minimums[i]);
        hintSum += hints[i];
        slackSum += slacks[i];
    }
    const long long overdraft = hintSum - available;
    if (overdraft <= 0)
        return hints;
    std::vector<int> widths(count);
    if (overdraft >= slackSum) {
        for (std::size_t i = 0; i < count; ++i)
            widths[i] = hints[i] - slacks[i];
        return widths;
    }
    // The cut every tab takes: tabs with less slack than the cut give up all of it, the others the
    // cut itself, and the first few of those one pixel more for the remainder.
    std::vector<int> sorted = slacks;
    std::sort(sorted.begin(), sorted.end());
    long long spent = 0;
    std::size_t clamped = 0;
    // What the tabs from `first` on give up when each gives up the least slack among them.
    const auto cutFrom = [&](std::size_t first) {
        return static_cast<long long>(sorted[first]) * static_cast<long long>(count - first);
    };
    while (clamped < count && spent + cutFrom(clamped) < overdraft)
        spent += sorted[clamped++];
    const long long sharing = static_cast<long long>(count - clamped);
    const long long cut = (overdraft - spent) / sharing;
    long long remainder = (overdraft - spent) - cut * sharing;
    for (std::size_t i = 0; i < count; ++i) {
        long long taken = std::min<long long>(slacks[i], cut);
        if (slacks[i] > cut && remainder > 0) {
            ++taken;
            --remainder;
        }
        widths[i] = hints[i] - int(taken);
    }
    return widths;
}
