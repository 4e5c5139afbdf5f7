#pragma once

#include <QByteArrayList>
#include <QString>

// Values set once during start-up and read by the rest of the panel.

// The folder of the running program file, with a trailing separator.
const QString& applicationDirectory();
void setApplicationDirectory(const QString& directory);

// The command line as the framework left it, byte for byte.
const QByteArrayList& commandArguments();
void setCommandArguments(int argc, char** argv);
