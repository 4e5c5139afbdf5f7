/*
 * Keeps the program's folder and command line in two variables private to this file, both empty
 * until set. The getters return references, so a later set shows through them.
 */
#include "app/processValues.h"

namespace {
QString applicationDirectoryValue;
QByteArrayList commandArgumentsValue;
}  // namespace

const QString& applicationDirectory() { return applicationDirectoryValue; }

void setApplicationDirectory(const QString& directory) { applicationDirectoryValue = directory; }

const QByteArrayList& commandArguments() { return commandArgumentsValue; }

void setCommandArguments(int argc, char** argv)
{
    // A second call replaces the list instead of adding to it.
    commandArgumentsValue.clear();
    for (int i = 0; i < argc; ++i)
        commandArgumentsValue.append(QByteArray(argv[i]));
}
