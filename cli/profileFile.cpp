#include "cli/profileFile.h"

#include "cli/inputFile.h"
#include "export/profileReader.h"
#include "export/profile.h"

#include <QTextStream>

bool readProfileFile(const QString& path, profile& content, QTextStream& err)
{
    QByteArray bytes;
    QString error;
    if (!readInputFile(path, bytes, error)) {
        err << "Cannot read the profile " << inputName(path) << ": " << error << '\n';
        return false;
    }
    profileReadResult read = readProfile(bytes);
    if (!read.ok()) {
        err << inputName(path) << ':' << read.errorLine << ": " << read.error << '\n';
        return false;
    }
    content = std::move(read.content);
    return true;
}

bool readProfileForTarget(const QString& path, bool oesTarget, profile& content, QTextStream& err)
{
    if (!readProfileFile(path, content, err))
        return false;
    if (content.oesTarget == oesTarget)
        return true;
    err << "The profile " << path << " is for the " << (content.oesTarget ? "OpenGL ES" : "OpenGL") << " target; "
        << (content.oesTarget ? "add --oes.\n" : "leave out --oes.\n");
    return false;
}
