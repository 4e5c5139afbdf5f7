#pragma once

#include "machine/machineTarget.h"
#include "model/targetFiles.h"

#include <QString>

// What loading, saving and generating work on, given to each of them: the target's file names,
// the program's folder, the computer with its machine store and lock wait, and the display adapter
// whose registry key holds the values. Nothing of it is process-wide: two contexts may name two
// computers in one process.
struct targetContext {
    targetFiles files;
    QString programFolder;  // with a trailing separator; a relative description name is looked up there second
    QString adapterKey;     // the registry key of the chosen adapter, from "System" on
    machineTarget machine;  // the computer, the machine store's folder and its lock wait

    const QString& descriptionFileName() const { return files.descriptionFileName; }
    const QString& configFileName() const { return files.configFileName; }
    const QString& sourceBaseName() const { return files.sourceBaseName; }
    const QString& applicationDirectory() const { return programFolder; }
};
