#pragma once

#include <QtGlobal>

class QFile;

// Reads `length` bytes of the open `file`, from `offset` on, into `into` without moving the file's
// position, so that several threads may read pieces of one open file at once. False when the file
// gave fewer bytes, or the platform reads no such way through the file's handle.
bool readFileAt(const QFile& file, qint64 offset, char* into, qint64 length);
