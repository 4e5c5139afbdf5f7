#include "cli/exportCommand.h"

#include "cli/cliOptions.h"
#include "cli/cliSession.h"
#include "cli/commandStart.h"
#include "cli/exitCode.h"
#include "cli/outputFile.h"
#include "cli/settingReport.h"
#include "export/profile.h"
#include "export/profileWriter.h"
#include "export/registryFileEntry.h"
#include "export/registryFileWriter.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
// Writes `bytes` to `path`, or with --dry-run only says it would. `what` counts what the bytes hold
// ("52 settings"). The result line goes to standard error when the bytes go to a stream, which
// may be standard output itself.
int deliver(const cliOptions& options, const QString& path, const QByteArray& bytes, const QString& what,
            QTextStream& out, QTextStream& err)
{
    // Tested before the dry run, so that --dry-run refuses an unusable path just as a real export
    // does.
    const outputTarget target = outputTargetOf(path);
    if (target == outputTarget::unusable) {
        err << unusableOutputMessage(path) << '\n';
        return exitCode::badInput;
    }
    QTextStream& report = target == outputTarget::file ? out : err;
    if (options.dryRun) {
        report << QCoreApplication::translate("drvTunerCli", "Would write %1 to %2.").arg(what, outputName(path)) << '\n';
        return exitCode::done;
    }
    if (!writeOutput(path, target, bytes, err))
        return exitCode::writeFailed;
    report << QCoreApplication::translate("drvTunerCli", "Wrote %1 to %2.").arg(what, outputName(path)) << '\n';
    return exitCode::done;
}

int exportProfile(const cliSession& session, const cliOptions& options, const QString& path, QTextStream& out,
                  QTextStream& err)
{
    profile content;
    content.oesTarget = session.oesTarget;
    const settingValues& values = session.core->values();
    const QList<int> settings = session.core->allSettings();
    content.entries.reserve(settings.size());
    for (int setting : settings) {
        const settingDescription& described = values.description(setting);
        QString valueText = values.valueText(setting);
        const int choice = described.kind == editorKind::comboBox ? valueText.toInt() : -1;
        content.entries.append({described.mangledName, displayName(described), std::move(valueText), 0,
                                described.choices.value(choice)});
    }
    const profileWriteResult written = writeProfile(content);
    if (!written.ok()) {
        err << QCoreApplication::translate("drvTunerCli", "Cannot write the profile: %1").arg(written.error) << '\n';
        return exitCode::writeFailed;
    }
    return deliver(options, path, written.text,
                   QCoreApplication::translate("drvTunerCli", "%n settings", nullptr, int(content.entries.size())), out,
                   err);
}

// Every setting stored in the registry, with its current value as the save would write it.
int exportRegistryFile(const cliSession& session, const cliOptions& options, const QString& path, QTextStream& out,
                       QTextStream& err)
{
    QList<registryFileEntry> entries;
    const settingValues& values = session.core->values();
    for (int setting : session.core->allSettings()) {
        const settingDescription& described = values.description(setting);
        // A setting without a registry key has no place in a registry file and is passed over
        // without a warning.
        if (described.registryKey.isEmpty())
            continue;
        const QString text = values.valueText(setting);
        bool isNumber = false;
        // Base 0 accepts prefixes, so "0x10" is 16. Unsigned comes first because 4294967295 does
        // not fit a signed number; a negative text fails there and is read as signed, so "-1" is
        // stored as 0xFFFFFFFF.
        quint32 number = text.toUInt(&isNumber, 0);
        if (!isNumber)
            number = quint32(text.toInt(&isNumber, 0));
        // One unreadable value costs only its own entry: the export goes on, and the warning does
        // not change the exit code.
        if (!isNumber) {
            err << QCoreApplication::translate("drvTunerCli",
                                               "Warning: %1 holds \"%2\", which is no number the registry can store; it "
                                               "is left out.")
                       .arg(described.registryKey, text)
                << '\n';
            continue;
        }
        entries.append(registryFileEntry::fourBytes(session.context.adapterKey, described.registryKey,
                                                    described.registryType, number));
    }
    return deliver(options, path, registryFileText(entries),
                   QCoreApplication::translate("drvTunerCli", "%n registry values", nullptr, int(entries.size())), out,
                   err);
}
}  // namespace

int runExportCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    const bool registryFile = !options.regFile.isEmpty();
    // With --reg the file name is in regFile, so a further argument is an error. Without it there
    // must be exactly one, which the call to first() below relies on.
    if (options.arguments.size() != (registryFile ? 0 : 1)) {
        err << QCoreApplication::translate("drvTunerCli", "export takes one file: export FILE, or export --reg FILE.")
            << '\n';
        return exitCode::badInput;
    }
    cliSession session;
    // No page list is asked for, so --page does not narrow an export; both builders go through
    // allSettings.
    if (const int code = openCommandSession(options, sessionUse::reads, err, session); code != exitCode::done)
        return code;
    return registryFile ? exportRegistryFile(session, options, options.regFile, out, err)
                        : exportProfile(session, options, options.arguments.first(), out, err);
}
