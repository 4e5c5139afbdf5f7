#include "app/fontsAhead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

fontsAhead::fontsAhead()
{
    try {
        // The framework's font database starts with FcInit too, which then finds this configuration.
        loading = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

void fontsAhead::wait() const
{
    if (loading.valid())
        loading.wait();
}
