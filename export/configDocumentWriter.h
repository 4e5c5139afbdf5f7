#pragma once

#include <QList>
#include <QString>

#include <utility>

class QByteArray;
class QIODevice;

// One element of the configuration file's "Private": its name and its text.
using configElement = std::pair<QString, QString>;

// Writes the configuration file, an "OpenGL" root holding a "Private" that holds `elements` in
// order, laid out and escaped exactly as QDomDocument::toString(4) writes that document when every
// element holds one text, in pieces of a few kilobytes rather than as one text. Names are written
// as they are: the caller keeps out those XML cannot carry. False when the device refused a piece.
// A `written` given receives the bytes as the file holds them, so that a save need not read the
// file it just wrote.
bool writeConfigElements(const QList<configElement>& elements, QIODevice& file, QByteArray* written = nullptr);
