#include "app/fontDatabaseAhead.h"

#include <QFontDatabase>
#include <QStringList>

#include <system_error>

fontDatabaseAhead::fontDatabaseAhead()
{
    try {
        filling = std::async(std::launch::async, [] { QFontDatabase::families(); });
    } catch (const std::system_error&) {
        // No thread to be had: the window's first text fills it.
    }
}

fontDatabaseAhead::~fontDatabaseAhead()
{
    if (filling.valid())
        filling.wait();
}
