#pragma once

// The command line's exit codes.
namespace exitCode {
constexpr int done = 0;
constexpr int badInput = 1;          // bad arguments or values, or lint errors; nothing written
constexpr int writeFailed = 2;       // a write failed; the output says what was and was not written
constexpr int notAdministrator = 3;  // not run with the rights the writes need
}  // namespace exitCode
