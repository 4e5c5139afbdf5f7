/*
 * Writes the current settings to a file, either as a profile or as a .reg file. runExportCommand()
 * checks that exactly one file is named, opens a session for reading and passes it to one of two
 * writers. Both go through allSettings(), build the whole content first and write it last, so a
 * failure while building leaves the file untouched.
 */
#include "app/cli/exportCommand.h"

#include "app/cli/cliOptions.h"
#include "app/cli/cliSession.h"
#include "app/cli/commandStart.h"
#include "app/cli/exitCode.h"
#include "app/cli/profileFile.h"
#include "app/cli/settingReport.h"
#include "export/profile.h"
#include "export/profileWriter.h"
#include "export/registryFileEntry.h"
#include "export/registryFileWriter.h"

#include <QTextStream>

namespace {
int exportProfile(const cliSession& session, const QString& path, QTextStream& out, QTextStream& err)
{
    profile content;
    content.oesTarget = session.oesTarget;
    const settingValues& values = session.core->values();
    for (int setting : session.core->allSettings()) {
        const settingDescription& described = values.description(setting);
        // Only a combo box's value is an index into choices. Elsewhere -1 matches no entry, so
        // value() gives an empty choice text.
        const int choice = described.kind == editorKind::comboBox ? values.valueText(setting).toInt() : -1;
        content.entries.append({described.mangledName, displayName(described), values.valueText(setting), 0,
                                described.choices.value(choice)});
    }
    const profileWriteResult written = writeProfile(content);
    if (!written.ok()) {
        err << "Cannot write the profile: " << written.error << '\n';
        return exitCode::writeFailed;
    }
    if (!writeWholeFile(path, written.text, err))
        return exitCode::writeFailed;
    out << "Wrote " << content.entries.size() << " settings to " << path << ".\n";
    return exitCode::done;
}

// Every setting stored in the registry, with its current value as the save would write it.
int exportRegistryFile(const cliSession& session, const QString& path, QTextStream& out, QTextStream& err)
{
    QList<registryFileEntry> entries;
    const settingValues& values = session.core->values();
    for (int setting : session.core->allSettings()) {
        const settingDescription& described = values.description(setting);
        if (described.registryKey.isEmpty())
            continue;
        const QString text = values.valueText(setting);
        // Base 0 lets the text be decimal or hexadecimal, such as "0x10" for 16.
        bool isNumber = false;
        quint32 number = text.toUInt(&isNumber, 0);
        // A negative value does not read as unsigned, so it is read as signed and keeps its bits:
        // "-1" is stored as 4294967295. Text that fits neither reading, such as "5000000000", ends
        // in the warning below.
        if (!isNumber)
            number = quint32(text.toInt(&isNumber, 0));
        if (!isNumber) {
            err << "Warning: " << described.registryKey << " holds \"" << text
                << "\", which is no number the registry can store; it is left out.\n";
            // The other entries are still written, and the exit code stays done.
            continue;
        }
        entries.append(registryFileEntry::fourBytes(session.context.adapterKey, described.registryKey,
                                                    described.registryType, number));
    }
    if (!writeWholeFile(path, registryFileText(entries), err))
        return exitCode::writeFailed;
    out << "Wrote " << entries.size() << " registry values to " << path << ".\n";
    return exitCode::done;
}
}  // namespace

int runExportCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    const bool registryFile = !options.regFile.isEmpty();
    // With --reg the file is the option's value, so no argument may be left over; otherwise the
    // one argument is the file.
    if (options.arguments.size() != (registryFile ? 0 : 1)) {
        err << "export takes one file: export FILE, or export --reg FILE.\n";
        return exitCode::badInput;
    }
    cliSession session;
    if (const int code = openCommandSession(options, sessionUse::reads, err, session); code != exitCode::done)
        return code;
    return registryFile ? exportRegistryFile(session, options.regFile, out, err)
                        : exportProfile(session, options.arguments.first(), out, err);
}
