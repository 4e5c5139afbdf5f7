#pragma once

#include <memory>

class descriptionAhead;

// The description's file read and parsed on a thread of its own from the program's start on, while
// the framework starts and the window is made: the file the panel will look for, from the command
// line, DRVTUNER_ROOT, the program's folder and the property file. None for a user who may not run
// the panel, or a file the panel may not open. Call before the application object exists, after
// seeding the random names; no other thread may draw one until the panel has loaded.
std::unique_ptr<descriptionAhead> readDescriptionAhead(int argc, char** argv);
