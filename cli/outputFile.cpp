/*
 * Sorts an output path into a kind of target and writes the bytes in the way that kind needs.
 * outputTargetOf makes the choice, and writeOutput relies on the target it is given without
 * looking at the path again. Streams are written in place and may have taken some bytes before a
 * failure, while a regular file is replaced only once all bytes are written.
 */
#include "cli/outputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {
const QString standardOutputName = QStringLiteral("-");

// A stream cannot be replaced, so it is written in place; unbuffered, so that a failed write
// (a full device, a reader that went away) is seen at the write itself.
bool writeStream(QFile& file, const QString& path, const QByteArray& bytes, QTextStream& err)
{
    const bool written = file.write(bytes) == bytes.size();
    // The message is built before close, because closing resets the file's error text.
    if (!written)
        err << QCoreApplication::translate("drvTunerCli", "Cannot write %1: %2.").arg(outputName(path), file.errorString())
            << '\n';
    file.close();
    return written;
}
}  // namespace

outputTarget outputTargetOf(const QString& path)
{
    if (path == standardOutputName)
        return outputTarget::standardOutput;
    std::error_code error;
    // status follows symbolic links, so a link is judged by what it points to. With the error_code
    // argument, a failed query gives a file type instead of throwing.
    switch (std::filesystem::status(QFileInfo(path).filesystemFilePath(), error).type()) {
    case std::filesystem::file_type::fifo:
    case std::filesystem::file_type::character:
        return outputTarget::stream;
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:  // not reachable; the write says why
        return outputTarget::file;
    default:
        return outputTarget::unusable;
    }
}

QString outputName(const QString& path)
{
    return path == standardOutputName ? QCoreApplication::translate("drvTunerCli", "standard output") : path;
}

QString unusableOutputMessage(const QString& path)
{
    return QCoreApplication::translate("drvTunerCli",
                                       "%1 is no file, FIFO or character device to write to. Nothing was written.")
        .arg(path);
}

bool writeOutput(const QString& path, outputTarget target, const QByteArray& bytes, QTextStream& err)
{
    switch (target) {
    case outputTarget::standardOutput: {
        QFile file;
        // DontCloseHandle leaves the process's standard output open when this QFile closes, so
        // later output can still use it.
        if (!file.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
            err << QCoreApplication::translate("drvTunerCli", "Cannot write standard output: %1.").arg(file.errorString())
                << '\n';
            return false;
        }
        return writeStream(file, path, bytes, err);
    }
    case outputTarget::stream: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            err << QCoreApplication::translate("drvTunerCli", "Cannot write %1: %2.").arg(path, file.errorString()) << '\n';
            return false;
        }
        return writeStream(file, path, bytes, err);
    }
    case outputTarget::file: {
        // QSaveFile collects the bytes in a temporary file and puts it in place at commit. If
        // opening, writing or committing fails, the old content of `path` stays.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return true;
        err << QCoreApplication::translate("drvTunerCli", "Cannot write %1: %2. Nothing was written.")
                   .arg(path, file.errorString())
            << '\n';
        return false;
    }
    case outputTarget::unusable:
        break;
    }
    err << unusableOutputMessage(path) << '\n';
    return false;
}
