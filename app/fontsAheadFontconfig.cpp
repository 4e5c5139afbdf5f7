#include "app/fontsAhead.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <system_error>

fontsAhead::fontsAhead()
{
    try {
        loading = std::async(std::launch::async, [ready = applicationReady.get_future()]() mutable {
            // The framework's font database starts with FcInit too, which then finds this configuration.
            FcInit();
            // Asking for the families fills the database, under the framework's own lock.
            if (!ready.get())
                return;
            QFontDatabase::families();
            // The style's first image (the menu bar's extension arrow) asks every image format
            // plugin whether it reads PNG, which loads each of them: done here instead.
            QBuffer nothing;
            QImageReader(&nothing, "png").canRead();
        });
    } catch (const std::system_error&) {
    }
}

fontsAhead::~fontsAhead()
{
    if (!readyTold)
        applicationReady.set_value(false);
}

void fontsAhead::fillDatabase()
{
    if (readyTold)
        return;
    readyTold = true;
    applicationReady.set_value(true);
}

void fontsAhead::wait() const
{
    if (loading.valid())
        loading.wait();
}
