/*
 * Keeps the choice between OpenGL and OpenGL ES as one word in a small file and reads it back.
 * Reading and writing take the word from the same function, and both ask for access before they
 * open the file.
 */
#include "app/propertyFile.h"

#include "machine/filePaths.h"

#include <QFile>
#include <QSaveFile>

QString targetWord(bool oes) { return oes ? QStringLiteral("OES") : QStringLiteral("OGL"); }

QString propertyFileName(const machineTarget& machine, const QString& programFolder)
{
    return programStateFolder(machine, programFolder) + QStringLiteral(".drvTunerProp");
}

propertyFileRead readPropertyFile(const machineTarget& machine, const QString& fileName)
{
    propertyFileRead read;
    read.access = nativeFileAccess(machine, fileName);
    if (read.access != fileAccess::allowed)
        return read;
    QFile propertyFile(fileName);
    if (propertyFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QByteArray firstLine = propertyFile.readLine();
        QByteArray word = firstLine;
        if (word.endsWith('\n'))
            word.chop(1);
        // The match is exact: "OES" counts with or without a line end, while "oes", or "OES"
        // followed by a space, leaves OpenGL chosen.
        read.oes = !firstLine.isEmpty() && word == targetWord(true).toLatin1();
    }
    return read;
}

bool writePropertyFile(const machineTarget& machine, const QString& fileName, bool oes)
{
    const QByteArray word = targetWord(oes).toLatin1();
    // Opening a FIFO for writing would wait for a reader; only a regular file (or none) is written.
    QSaveFile propertyFile(fileName);
    // The chain stops at its first failure, so commit runs only after the whole word was taken;
    // without it QSaveFile leaves the old file as it was.
    return nativeFileAccess(machine, fileName) == fileAccess::allowed &&
           propertyFile.open(QIODevice::WriteOnly | QIODevice::Text) && propertyFile.write(word) == word.size() &&
           propertyFile.commit();
}
