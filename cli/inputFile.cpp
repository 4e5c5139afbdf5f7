/*
 * Reads a command's input whole, from standard input or a path, and names that input for messages.
 */
#include "cli/inputFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

bool readInputFile(const QString& path, QByteArray& bytes, QString& error)
{
    QFile file;
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        error = file.errorString();
        return false;
    }
    // readAll returns whatever it got and has no failure result, so a read that broke off midway
    // is only seen in the file's error state.
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

QString inputName(const QString& path)
{
    return path == QLatin1String("-") ? QCoreApplication::translate("drvTunerCli", "standard input") : path;
}
