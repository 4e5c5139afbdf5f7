#include "app/fontsAhead.h"

// The framework's fonts here come from the system's font service, which needs no loading ahead.
fontsAhead::fontsAhead() = default;

fontsAhead::~fontsAhead() = default;

void fontsAhead::fillDatabase() {}

void fontsAhead::wait() const {}
