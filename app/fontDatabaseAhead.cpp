#include "app/fontDatabaseAhead.h"

#include <QFontDatabase>
#include <QStringList>

fontDatabaseAhead::fontDatabaseAhead() : filling(std::async(std::launch::async, [] { QFontDatabase::families(); })) {}

fontDatabaseAhead::~fontDatabaseAhead() { filling.wait(); }
