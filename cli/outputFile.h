#pragma once

#include <QByteArray>
#include <QString>

class QTextStream;

// Where a command's output file goes. "-" is standard output; a FIFO or a character device
// (/dev/stdout, a pipe a script reads) takes the bytes as a stream; a regular file, or a path
// where none exists yet, is replaced whole. Anything else (a folder, a block device, a socket)
// takes no output.
enum class outputTarget { standardOutput, stream, file, unusable };

outputTarget outputTargetOf(const QString& path);

// How `path` is named in messages: "standard output" for "-".
QString outputName(const QString& path);

// Why nothing is written to an unusable target.
QString unusableOutputMessage(const QString& path);

// Writes `bytes` to `path` as its target takes them: a regular file whole or not at all, a stream
// or standard output in full. False with the reason on `err` when any byte was not written.
bool writeOutput(const QString& path, outputTarget target, const QByteArray& bytes, QTextStream& err);
