#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>

// What a finished child used: its user and system time, and its peak resident memory. Linux counts
// into the peak what the child held before exec, so the child is started from a small launcher
// (drvTunerPaintTimer, drvTunerProcessTimer) rather than from the benchmark with its generated data.
inline double cpuSecondsOf(const rusage& usage)
{
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline long long peakBytesOf(const rusage& usage) { return static_cast<long long>(usage.ru_maxrss) * 1024; }
