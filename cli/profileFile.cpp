/*
 * Loads a profile from a path in two steps, reading the bytes and then parsing them, and writes a
 * message to err for the step that fails. The second function builds on the first and adds a
 * comparison of the profile's target with the one asked for.
 */
#include "cli/profileFile.h"

#include "cli/inputFile.h"
#include "export/profileReader.h"
#include "export/profile.h"

#include <QCoreApplication>
#include <QTextStream>

bool readProfileFile(const QString& path, profile& content, QTextStream& err)
{
    QByteArray bytes;
    QString error;
    if (!readInputFile(path, bytes, error)) {
        err << QCoreApplication::translate("drvTunerCli", "Cannot read the profile %1: %2").arg(inputName(path), error)
            << '\n';
        return false;
    }
    profileReadResult read = readProfile(bytes);
    if (!read.ok()) {
        err << inputName(path) << ':' << read.errorLine << ": " << read.error << '\n';
        return false;
    }
    // Reached only after a parse without error, so a failed read or parse leaves the caller's
    // content as it was.
    content = std::move(read.content);
    return true;
}

bool readProfileForTarget(const QString& path, bool oesTarget, profile& content, QTextStream& err)
{
    if (!readProfileFile(path, content, err))
        return false;
    // By now content is already filled, so a false return below leaves the other target's profile
    // in it.
    if (content.oesTarget == oesTarget)
        return true;
    err << (content.oesTarget ? QCoreApplication::translate("drvTunerCli", "The profile %1 is for the OpenGL ES target; add --oes.")
                              : QCoreApplication::translate("drvTunerCli",
                                                            "The profile %1 is for the OpenGL target; leave out --oes."))
               .arg(path)
        << '\n';
    return false;
}
