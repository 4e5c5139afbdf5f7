#include "model/fileContent.h"

#include "machine/fileAtOffset.h"

#include <QFile>

#include <algorithm>
#include <future>
#include <system_error>
#include <vector>

namespace {
// A file under two pieces is read in one.
constexpr qint64 pieceSize = 512 * 1024;
constexpr qint64 mostPieces = 4;

// The file's `size` bytes in pieces read at once; none when a piece came short or the file holds
// more by now, which a reading through QFile then tells as it is.
std::optional<QByteArray> contentInPieces(const QFile& file, qint64 size)
{
    const qint64 pieces = std::min(size / pieceSize, mostPieces);
    QByteArray content(size, Qt::Uninitialized);
    char* const bytes = content.data();
    const auto readPiece = [&file, bytes, size, pieces](qint64 piece) {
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
    if (size >= 2 * pieceSize) {
        if (std::optional<QByteArray> content = contentInPieces(file, size))
            return content;
    }
    return file.readAll();
}
