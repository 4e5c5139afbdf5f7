#include "cli/sessionSave.h"

#include "cli/cliOptions.h"
#include "cli/cliSession.h"
#include "cli/countedText.h"
#include "cli/exitCode.h"
#include "export/recordedSave.h"
#include "export/storeChanges.h"
#include "machine/administrator.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>
#include <QTextStream>

namespace {
// One write of a save: a registry value or a file element, and the text written.
struct settingWrite {
    QString name;
    QString valueText;
};

// Calls `use(inFile, setting)` for each setting the save writes, a registry value or a file element.
template <typename writeUse>
void eachWrite(const cliSession& session, writeUse&& use)
{
    const settingValues& values = session.core->values();
    for (int setting : session.core->allSettings())
        if (values.isWrittenBySave(setting))
            use(values.description(setting).registryKey.isEmpty(), setting);
}

// What a save writes, kept plainly: the JSON report and a dry run's lines are made of it.
void collectWrites(const cliSession& session, QList<settingWrite>& registry, QList<settingWrite>& file)
{
    const settingValues& values = session.core->values();
    eachWrite(session, [&](bool inFile, int setting) {
        const settingDescription& described = values.description(setting);
        (inFile ? file : registry).append({inFile ? described.mangledName : described.registryKey, values.valueText(setting)});
    });
}

// Each write as {"name": NAME, "valueText": TEXT}.
QJsonArray writesJson(const QList<settingWrite>& writes)
{
    QJsonArray list;
    for (const settingWrite& write : writes)
        list.append(QJsonObject{{QStringLiteral("name"), write.name}, {QStringLiteral("valueText"), write.valueText}});
    return list;
}

// "NAME = TEXT", as a dry run lists a write.
QString writeLine(const settingWrite& write) { return write.name + QStringLiteral(" = ") + write.valueText; }

// Names what another program changed since loading: the file's elements, or the file, and the
// registry values, each with its setting.
QString changedSinceLoadMessage(const cliSession& session, const storeChangesFound& changes, const QString& configPath)
{
    return QCoreApplication::translate("drvTunerCli",
                                       "Another program changed %1 since this command read them. Nothing was written. "
                                       "Run the command again to start from the stored values, or add --force to "
                                       "overwrite them.")
        .arg(changedPlaces(*session.core, changes, configPath).join(QStringLiteral(", ")));
}
}  // namespace

QString savedLine(qsizetype registryCount, const QString& adapterKey, qsizetype fileCount, const QString& configPath)
{
    const QString values = countedText(registryCount, QT_TRANSLATE_NOOP("drvTunerCli", "1 registry value"),
                                       QT_TRANSLATE_N_NOOP("drvTunerCli", "%n registry values"));
    const QString elements = countedText(fileCount, QT_TRANSLATE_NOOP("drvTunerCli", "1 element"),
                                         QT_TRANSLATE_N_NOOP("drvTunerCli", "%n elements"));
    // Tested before the registry count, so with both counts at zero the line speaks of the
    // registry. With 3 values and 0 elements it reads "Saved 3 registry values under" and the key,
    // and the file is not mentioned.
    if (fileCount == 0)
        return QCoreApplication::translate("drvTunerCli", "Saved %1 under %2.").arg(values, adapterKey);
    if (registryCount == 0)
        return QCoreApplication::translate("drvTunerCli", "Saved %1 to %2.").arg(elements, configPath);
    return QCoreApplication::translate("drvTunerCli", "Saved %1 under %2 and %3 to %4.")
        .arg(values, adapterKey, elements, configPath);
}

int checkWriteRights(const cliOptions& options, QTextStream& err)
{
    // A dry run passes without the rights being asked for, so anyone can preview a save.
    if (options.dryRun || isAdministrator())
        return exitCode::done;
    err << QCoreApplication::translate("drvTunerCli", "Please run drvTunerCli as an administrator: the settings' registry "
                                                      "values and files need its rights.")
        << '\n';
    return exitCode::notAdministrator;
}

int saveSession(cliSession& session, const cliOptions& options, QTextStream& out, QTextStream& err,
                QJsonObject& report)
{
    // The writes themselves are told only by --json and --dry-run; a save's line tells their numbers.
    QList<settingWrite> registry;
    QList<settingWrite> file;
    qsizetype registryCount = 0;
    qsizetype fileCount = 0;
    if (options.json || options.dryRun)
        collectWrites(session, registry, file);
    else
        eachWrite(session, [&](bool inFile, int) { ++(inFile ? fileCount : registryCount); });
    const QString configPath = session.core->configDirectory(session.context.machine) + session.context.configFileName();
    report.insert(QStringLiteral("registryKey"), session.context.adapterKey);
    report.insert(QStringLiteral("configFile"), configPath);
    if (options.json) {
        report.insert(QStringLiteral("registryValues"), writesJson(registry));
        report.insert(QStringLiteral("fileElements"), writesJson(file));
    }
    report.insert(QStringLiteral("dryRun"), options.dryRun);
    if (options.dryRun) {
        if (!options.json) {
            if (!registry.isEmpty())
                out << QCoreApplication::translate("drvTunerCli", "Would write under %1:").arg(session.context.adapterKey)
                    << '\n';
            for (const settingWrite& write : registry)
                out << "  " << writeLine(write) << '\n';
            if (!file.isEmpty())
                out << QCoreApplication::translate("drvTunerCli", "Would write %1 with:").arg(configPath) << '\n';
            for (const settingWrite& write : file)
                out << "  " << writeLine(write) << '\n';
        }
        return exitCode::done;
    }

    // As the panel asks before it saves over another program's change, a script refuses unless told to.
    if (!options.force) {
        const storeChangesFound changes = changedSinceLoad(*session.core, session.context);
        if (changes.any()) {
            const QString message = changedSinceLoadMessage(session, changes, configPath);
            report.insert(QStringLiteral("saved"), false);
            report.insert(QStringLiteral("error"), message);
            err << message << '\n';
            return exitCode::writeFailed;
        }
    }
    const recordedSave saved = saveWithHistory(*session.core, session.context, QStringLiteral("drvTunerCli"));
    const saveResult& result = saved.result;
    report.insert(QStringLiteral("saved"), !result.failed());
    if (!saved.historyProblem.isEmpty()) {
        report.insert(QStringLiteral("historyError"), saved.historyProblem);
        err << saved.historyMessage() << '\n';
    }
    if (result.failed()) {
        const QString message = result.message(session.description());
        report.insert(QStringLiteral("error"), message);
        err << message << '\n';
        // A value the registry cannot hold is a bad value: nothing was written.
        return result.registryRefused.isEmpty() ? exitCode::writeFailed : exitCode::badInput;
    }
    if (!options.json)
        out << savedLine(registryCount, session.context.adapterKey, fileCount, configPath) << '\n';
    return exitCode::done;
}
