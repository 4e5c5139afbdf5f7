/*
 * Calls buildPage in index order; a panel without pages stays untouched.
 */
#include "everyPage.h"

#include "app/drvTuner.h"

void buildEveryPage(drvTuner& panel)
{
    for (int index = 0; index < panel.pages().size(); ++index)
        panel.buildPage(index);
}
