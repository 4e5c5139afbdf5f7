// drvTunerProcessTimer RESULT_FILE PROGRAM [ARGUMENTS...] runs PROGRAM to its end, with this one's
// standard input, output and error, and writes "SECONDS PEAK_BYTES CPU_SECONDS" to RESULT_FILE:
// fork to its end, its peak resident memory, and its user and system time. Exits with the
// program's status.
#include "childProcess.h"


#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: drvTunerProcessTimer RESULT_FILE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t program = startProgram(argv + 2);
    if (program < 0)
        return 1;
    int status = 0;
    rusage usage{};
    wait4(program, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    FILE* result = std::fopen(argv[1], "w");
    if (result == nullptr)
        return 1;
    std::fprintf(result, "%.9g %lld %.9g\n", seconds, peakBytesOf(usage), cpuSecondsOf(usage));
    std::fclose(result);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
