#pragma once

#include <QByteArray>
#include <QString>

// A document's text as UTF-8, whatever its encoding: the bytes of a UTF-8 file as they are (shared,
// not copied), any other encoding decoded and written as UTF-8 once, so that one reader reads all.
struct xmlText {
    QByteArray bytes;
    qsizetype start = 0;  // past a UTF-8 byte order mark
    // Where the text that can be read ends: the end, or, in a UTF-8 file, the first byte that is not
    // UTF-8; what comes before it is read, as a file damaged there.
    qsizetype end = 0;
    // Why the file could not be decoded, and the offset in the file where that was found; an empty
    // message when it was.
    QString error;
    qsizetype errorOffset = 0;
};

// The encoding comes from a byte order mark, else from the first bytes ("<" of UTF-16 or UTF-32),
// else from the XML declaration's `encoding`, else UTF-8.
xmlText utf8TextOf(const QByteArray& file);
