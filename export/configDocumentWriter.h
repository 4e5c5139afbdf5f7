#pragma once

class QCryptographicHash;
class QDomDocument;
class QIODevice;

// Writes the configuration document to `file` laid out and escaped exactly as
// QDomDocument::toString(4) writes it, in a fraction of the time and in pieces of a few kilobytes
// rather than as one text. The writer's document holds elements and texts only: an element either
// holds texts, written on its line between its tags, or elements, one per line, each indented by
// 4 more spaces. False when the device refused a piece. A `digest` given takes in the bytes as the
// file holds them, so that a save need not read the file it just wrote.
bool writeConfigDocument(const QDomDocument& document, QIODevice& file, QCryptographicHash* digest = nullptr);
