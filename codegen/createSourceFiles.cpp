#include "app/drvTuner.h"

bool drvTuner::createSourceFiles() { return false; }
