#pragma once

// The outcome of writing the configuration.
enum fileStatus {
    fileOk = 0,
    fileOpenError = 2,   // the file could not be opened for writing; nothing was written
    fileWriteError = 3,  // the file or some registry values could not be written whole
    saveCancelled = 4,   // the user kept what another program saved since loading; nothing was written
};
