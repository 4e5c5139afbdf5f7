#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

// Starts `command` (its program, then its arguments, then a null pointer) as a child of this
// process; the child's id, or -1 when it could not be made.
inline pid_t startProgram(char** command)
{
    const pid_t program = fork();
    if (program == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    if (program < 0)
        std::perror("fork");
    return program;
}

// What a finished child used: its user and system time, and its peak resident memory. Linux counts
// into the peak what the child held before exec, so the child is started from a small launcher
// (drvTunerPaintTimer, drvTunerProcessTimer) rather than from the benchmark with its generated data.
inline double cpuSecondsOf(const rusage& usage)
{
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline long long peakBytesOf(const rusage& usage) { return static_cast<long long>(usage.ru_maxrss) * 1024; }
