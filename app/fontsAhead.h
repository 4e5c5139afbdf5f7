#pragma once

#include <future>

// The system's font configuration loaded on a thread of its own from the program's start on, while
// the framework starts: the first text the window lays out would load it otherwise, and every
// window with text waits for that. Where the framework reads no such configuration, nothing runs.
class fontsAhead {
public:
    // Starts loading; when no thread can be had, the framework loads the configuration itself.
    fontsAhead();
    fontsAhead(const fontsAhead&) = delete;
    fontsAhead& operator=(const fontsAhead&) = delete;

    // Returns once the configuration is loaded (at once when nothing was started). Call before the
    // first text is laid out: a framework that finds none loaded yet loads a second one of its own.
    void wait() const;

private:
    // A future of std::async waits for its thread when it goes.
    std::future<void> loading;
};
