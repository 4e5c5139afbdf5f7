#pragma once

#include <future>

// The font database filled on a thread of its own while the window is made, so that the window's
// first text finds it ready: filling it takes longer than making the whole window around it. The
// font database's functions are thread-safe. Start once the application object exists.
class fontDatabaseAhead {
public:
    fontDatabaseAhead();
    // Waits for the filling, if it started.
    ~fontDatabaseAhead();
    fontDatabaseAhead(const fontDatabaseAhead&) = delete;
    fontDatabaseAhead& operator=(const fontDatabaseAhead&) = delete;

private:
    std::future<void> filling;
};
