#pragma once

#include <string>

// The computer that registry, adapter, folder and file calls reach, and, where a substitute machine
// store stands in for the computers, that store's folder and how long it waits for a lock. Every such
// call is given one, so that one process can work on several computers at once.
struct machineTarget {
    static constexpr int defaultBusyMilliseconds = 2000;

    std::string computer;   // empty for the local computer; otherwise its name, in the system's 8-bit encoding
    std::string storeRoot;  // the machine store's folder, in the file system's encoding; empty: the default folder
    int busyMilliseconds = defaultBusyMilliseconds;  // the longest wait for a store another program holds locked

    // Null for the local computer.
    const char* computerName() const { return computer.empty() ? nullptr : computer.c_str(); }
};
