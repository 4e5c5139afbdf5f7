#include "machine/fileAtOffset.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

bool readFileAt(const QFile& file, qint64 offset, char* into, qint64 length)
{
    const int handle = file.handle();
    if (handle < 0)
        return false;
    while (length > 0) {
        const ssize_t read = pread(handle, into, std::size_t(length), off_t(offset));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        into += read;
        offset += read;
        length -= read;
    }
    return true;
}
