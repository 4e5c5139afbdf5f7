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
