/*
 * Reads a profile from a file and, for callers that work on one target, refuses a profile made for
 * the other.
 */
#include "app/cli/profileFile.h"

#include "export/profileReader.h"
#include "export/profile.h"

#include <QFile>
#include <QTextStream>

bool readProfileFile(const QString& path, profile& content, QTextStream& err)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Cannot read the profile " << path << ": " << file.errorString() << '\n';
        return false;
    }
    profileReadResult read = readProfile(file.readAll());
    if (!read.ok()) {
        err << path << ':' << read.errorLine << ": " << read.error << '\n';
        return false;
    }
    // Assigned only after a complete read, so a failure leaves the caller's profile as it was.
    content = std::move(read.content);
    return true;
}

bool readProfileForTarget(const QString& path, bool oesTarget, profile& content, QTextStream& err)
{
    if (!readProfileFile(path, content, err))
        return false;
    // A profile for the wrong target is already in `content` by now; only the return value tells
    // the caller.
    if (content.oesTarget == oesTarget)
        return true;
    err << "The profile " << path << " is for the " << (content.oesTarget ? "OpenGL ES" : "OpenGL") << " target; "
        << (content.oesTarget ? "add --oes.\n" : "leave out --oes.\n");
    return false;
}
