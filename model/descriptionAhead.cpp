#include "model/descriptionAhead.h"

#include "model/descriptionParser.h"
#include "model/fileContent.h"

descriptionAhead::descriptionAhead(const QString& path)
    : aheadPath(path), reading(std::async(std::launch::async, &descriptionAhead::readAndParse, path))
{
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

descriptionAhead::readResult descriptionAhead::readAndParse(const QString& path)
{
    readResult result;
    // Taken before reading: a change during the read shows as a different stamp when taken.
    result.stamp = stampOf(path);
    std::optional<QByteArray> content = fileContent(path);
    if (!content)
        return result;
    result.read = true;
    result.description = parseDescription(std::move(*content));
    return result;
}

std::optional<descriptionData> descriptionAhead::take(const QString& path)
{
    if (!reading.valid())
        return std::nullopt;
    // Waited for in any case: a parse of the file read anew draws random names too.
    readResult result = reading.get();
    if (path != aheadPath || !result.read || !result.stamp || !(result.stamp == stampOf(path)))
        return std::nullopt;
    return std::move(result.description);
}
