#pragma once

#include <QString>

#include <sys/types.h>

// An Xvfb server of its own for the benchmark's windows, ended when this goes.
class xServer {
public:
    xServer();
    ~xServer();
    xServer(const xServer&) = delete;
    xServer& operator=(const xServer&) = delete;

    bool isRunning() const { return !display.isEmpty(); }
    // ":N", for DISPLAY.
    QString displayName() const { return display; }

private:
    pid_t server = -1;
    QString display;
};
