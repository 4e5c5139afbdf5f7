#pragma once

#include <QString>

// The file names of the target the panel serves: its description, the configuration file the
// driver reads, and the base name of the generated reader source.
struct targetFiles {
    QString descriptionFileName;
    QString configFileName;
    QString sourceBaseName;
};

const targetFiles& openGLFiles();
const targetFiles& openGLESFiles();

// The names in force for this run; set once the target is decided.
const targetFiles& currentTargetFiles();
void setCurrentTargetFiles(const targetFiles& files);

inline const QString& descriptionFileName() { return currentTargetFiles().descriptionFileName; }
inline const QString& configFileName() { return currentTargetFiles().configFileName; }
inline const QString& sourceBaseName() { return currentTargetFiles().sourceBaseName; }
