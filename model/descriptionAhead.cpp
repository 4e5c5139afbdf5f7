#include "model/descriptionAhead.h"

#include "model/descriptionParser.h"
#include "model/fileContent.h"

descriptionAhead::descriptionAhead(const QString& path) : aheadPath(path)
{
    std::promise<readResult> read;
    result = read.get_future();
    reading = std::async(std::launch::async, [path, read = std::move(read)]() mutable { readAndParse(path, read); });
}

std::optional<descriptionAhead::fileStamp> descriptionAhead::stampOf(const QString& path)
{
    const std::filesystem::path file(path.toStdU16String());
    std::error_code fault;
    fileStamp stamp;
    stamp.size = std::filesystem::file_size(file, fault);
    if (fault)
        return std::nullopt;
    stamp.modified = std::filesystem::last_write_time(file, fault);
    if (fault)
        return std::nullopt;
    return stamp;
}

void descriptionAhead::readAndParse(const QString& path, std::promise<readResult>& read)
{
    descriptionLeftovers leftovers;
    try {
        readResult result;
        // Taken before reading: a change during the read shows as a different stamp when taken.
        result.stamp = stampOf(path);
        std::optional<QByteArray> content = fileContent(path);
        if (content) {
            result.read = true;
            result.description = parseDescription(std::move(*content), descriptionUse::panel, leftovers);
        }
        read.set_value(std::move(result));
    } catch (...) {
        read.set_exception(std::current_exception());
    }
}

std::optional<descriptionData> descriptionAhead::take(const QString& path)
{
    if (!result.valid())
        return std::nullopt;
    // Waited for in any case: a parse of the file read anew draws random names too.
    readResult read = result.get();
    if (path != aheadPath || !read.read || !read.stamp || !(read.stamp == stampOf(path)))
        return std::nullopt;
    return std::move(read.description);
}
