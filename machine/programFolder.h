#pragma once

#include <QString>

// The running program's folder as the application object will give it, with native separators and
// a separator at its end, found without one, so that it is known before one exists; empty when it
// cannot be told.
QString runningProgramFolder();
