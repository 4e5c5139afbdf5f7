#pragma once

#include "model/descriptionData.h"

#include <QString>

#include <filesystem>
#include <future>
#include <optional>

// The description file read and parsed on a thread of its own, started as soon as its path is
// known, while the panel makes its window. Loading takes the result only when it would read that
// same path and the file is as it was when read ahead; otherwise it reads the file itself. Parsing
// is pure (bytes to plain data), but settings without a MangledName draw random names: nothing else
// may draw one until the result is taken or the reader is gone.
class descriptionAhead {
public:
    // Starts reading `path`, a file the caller found the panel may open.
    explicit descriptionAhead(const QString& path);
    descriptionAhead(const descriptionAhead&) = delete;
    descriptionAhead& operator=(const descriptionAhead&) = delete;

    // The description read from `path` when it was read ahead from there and the file has
    // not changed since; none otherwise. Once only: the parsed data moves out.
    std::optional<descriptionData> take(const QString& path);

private:
    // What tells the file's content as read from another: its size and its time of change.
    struct fileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const fileStamp& other) const { return size == other.size && modified == other.modified; }
    };
    struct readResult {
        bool read = false;  // the file opened and was read
        std::optional<fileStamp> stamp;
        descriptionData description;
    };
    // None when the file cannot be told.
    static std::optional<fileStamp> stampOf(const QString& path);
    // Hands the result on before freeing what parsing is done with, which the thread does after.
    static void readAndParse(const QString& path, std::promise<readResult>& read);

    QString aheadPath;
    std::future<readResult> result;
    // A future of std::async waits for its thread when it goes, taken or not.
    std::future<void> reading;
};
