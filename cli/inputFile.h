#pragma once

#include <QByteArray>
#include <QString>

// Reads the whole file a command reads: "-" is standard input, anything else a path (a pipe or
// device read as a stream). False with the reason in `error`.
bool readInputFile(const QString& path, QByteArray& bytes, QString& error);

// The name of an input file in messages: "standard input" for "-".
QString inputName(const QString& path);
