#pragma once

#include <future>

// The system's font configuration loaded on a thread of its own from the program's start on, while
// the framework starts, and the framework's font database filled from it there once the
// application object exists: the first text the window lays out would do both otherwise, and every
// window with text waits for that. The image format plugins are loaded there too, which the style's
// first image would load. Where the framework reads no such configuration, nothing runs.
class fontsAhead {
public:
    // Starts loading; when no thread can be had, the framework loads the configuration itself.
    fontsAhead();
    // Tells the thread to leave the database to the framework, if it was not asked to fill it.
    ~fontsAhead();
    fontsAhead(const fontsAhead&) = delete;
    fontsAhead& operator=(const fontsAhead&) = delete;

    // The application object exists: the thread fills the font database next. Call once, then wait
    // before the application object goes.
    void fillDatabase();
    // Returns once the configuration is loaded and, when asked for, the database filled (at once
    // when nothing was started). Call before the first text is laid out: a framework that finds no
    // configuration loaded yet loads a second one of its own.
    void wait() const;

private:
    std::promise<bool> applicationReady;
    bool readyTold = false;
    // A future of std::async waits for its thread when it goes.
    std::future<void> loading;
};
