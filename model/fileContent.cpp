#include "model/fileContent.h"

#include "machine/fileAtOffset.h"

#include <QFile>

#include <future>
#include <system_error>
#include <vector>

namespace {
// A file under 4 MiB is read in one: its threads would cost about what they spare.
constexpr qint64 smallestInPieces = 4 * 1024 * 1024;
constexpr qint64 pieces = 4;

// The file's `size` bytes in pieces read at once; none when a piece came short or the file holds
// more by now, which a reading through QFile then tells as it is.
std::optional<QByteArray> contentInPieces(const QFile& file, qint64 size)
{
    QByteArray content(size, Qt::Uninitialized);
    char* const bytes = content.data();
    const auto readPiece = [&file, bytes, size](qint64 piece) {
        const qint64 start = size / pieces * piece;
        const qint64 end = piece == pieces - 1 ? size : size / pieces * (piece + 1);
        return readFileAt(file, start, bytes + start, end - start);
    };
    std::vector<std::future<bool>> others;
    bool whole = true;
    for (qint64 piece = 1; piece < pieces; ++piece) {
        try {
            others.push_back(std::async(std::launch::async, readPiece, piece));
        } catch (const std::system_error&) {
            // No thread to be had: this one reads the piece.
            whole = readPiece(piece) && whole;
        }
    }
    whole = readPiece(0) && whole;
    for (std::future<bool>& other : others)
        whole = other.get() && whole;
    char past = 0;
    if (!whole || readFileAt(file, size, &past, 1))
        return std::nullopt;
    return content;
}
}  // namespace

std::optional<QByteArray> fileContent(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (size >= smallestInPieces) {
        if (std::optional<QByteArray> content = contentInPieces(file, size))
            return content;
    }
    return file.readAll();
}
