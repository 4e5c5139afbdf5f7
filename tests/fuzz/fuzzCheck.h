#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run as a finding when a property the panel promises does not hold.
inline void fuzzCheck(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::abort();
}
