#include "model/fileContent.h"

#include "machine/fileAtOffset.h"
#include "machine/partsAtOnce.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {
// A file under 4 MiB is read in one: its threads would cost about what they spare.
constexpr qint64 smallestInPieces = 4 * 1024 * 1024;
constexpr std::size_t pieces = 4;

// The file's `size` bytes in pieces read at once; none when a piece came short or the file holds
// more by now, which a reading through QFile then tells as it is.
std::optional<QByteArray> contentInPieces(const QFile& file, qint64 size)
{
    QByteArray content(size, Qt::Uninitialized);
    char* const bytes = content.data();
    std::array<bool, pieces> read{};
    eachPartAtOnce(pieces, [&file, bytes, size, &read](std::size_t piece) {
        const auto [from, to] = partBounds(std::size_t(size), pieces, piece);
        read[piece] = readFileAt(file, qint64(from), bytes + from, qint64(to - from));
    });
    char past = 0;
    if (std::find(read.begin(), read.end(), false) != read.end() || readFileAt(file, size, &past, 1))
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
