#include "app/drvTuner.h"

fileStatus drvTuner::writeConfigFile()
{
    setSaveFlagAndAction(false);
    return fileOk;
}
