#pragma once

#include <memory>

class drvTuner;
class floorPanel;
struct benchPaths;

// Points the panel at the run's files: the machine store, the current folder holding the
// description, and the program folder.
void enterRunFolders(const benchPaths& paths);

// The panel and the floor brought up as the program brings up its window: constructed, made an
// ordinary top-level window, shown, titled, and one pass of the event loop.
std::unique_ptr<drvTuner> openPanel();
std::unique_ptr<floorPanel> openFloor(const benchPaths& paths, bool everyPage = true);

// Lets the deferred deletions of a destroyed window happen, outside any measurement.
void settleAfterClose();

template <typename Window>
void closeWindow(std::unique_ptr<Window>& window)
{
    window.reset();
    settleAfterClose();
}
