#pragma once

#include <QList>
#include <QString>

#include <utility>

class QByteArray;
class QIODevice;

// One element of the configuration file's "Private": its name and its text.
using configElement = std::pair<QString, QString>;

// Writes the configuration file, an "OpenGL" root holding a "Private" that holds the elements
// added, in order, laid out and escaped exactly as QDomDocument::toString(4) writes that document
// when every element holds one text, in pieces of a few kilobytes rather than as one text. Names are
// written as they are: the caller keeps out those XML cannot carry. A `written` given receives the
// bytes as the file holds them, so that a save need not read the file it just wrote. A save adds
// each element as it goes through the settings, while the setting's name and text are at hand.
class configElementWriter {
public:
    explicit configElementWriter(QIODevice& file, QByteArray* written = nullptr);
    configElementWriter(const configElementWriter&) = delete;
    configElementWriter& operator=(const configElementWriter&) = delete;

    void add(const QString& name, QStringView text);
    // Closes the root and hands over the rest; false when the device refused a piece.
    bool finish();

private:
    // Hands the text over once a piece is full, or whatever is left when `last`.
    void flush(bool last);
    void addAsStored(const QByteArray& bytes);

    QIODevice& file;
    QByteArray* written;
    QString text;
    bool anyElement = false;
    bool allBytesWritten = true;
};

// The whole file at once from `elements`; false when the device refused a piece.
bool writeConfigElements(const QList<configElement>& elements, QIODevice& file, QByteArray* written = nullptr);
