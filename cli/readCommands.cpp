#include "cli/readCommands.h"

#include "cli/cliOptions.h"
#include "cli/cliSession.h"
#include "cli/commandStart.h"
#include "cli/exitCode.h"
#include "cli/settingLookup.h"
#include "cli/settingReport.h"
#include "cli/textTable.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace {
// An empty filter fits every setting; otherwise it is enough that one of the three names contains
// it, in any case.
bool fitsFilter(const settingDescription& described, const QString& filter)
{
    return filter.isEmpty() || described.mangledName.contains(filter, Qt::CaseInsensitive) ||
           described.registryKey.contains(filter, Qt::CaseInsensitive) ||
           displayName(described).contains(filter, Qt::CaseInsensitive);
}

void printSettings(const cliSession& session, const QList<int>& settings, const cliOptions& options, QTextStream& out)
{
    const settingValues& values = session.core->values();
    const settingPageNames pages(session.description());
    // People at a terminal get aligned columns; a pipe gets tab-separated lines unless asked.
    const bool table = options.format == QLatin1String("table") || (options.format.isEmpty() && options.outToTerminal);
    if (table && !options.json) {
        QList<QStringList> rows;
        for (int setting : settings)
            rows.append(settingTableRow(values, setting, pages.of(setting)));
        writeTextTable(settingTableHeader(), rows, out);
        return;
    }
    if (options.json) {
        QJsonArray list;
        for (int setting : settings)
            list.append(settingJson(values, setting, pages.of(setting)));
        out << QJsonDocument(QJsonObject{{QStringLiteral("registryKey"), session.context.adapterKey},
                                         {QStringLiteral("settings"), list}})
                   .toJson(QJsonDocument::Indented);
        return;
    }
    out << settingLineHeader() << '\n';
    QString lines;
    for (int setting : settings) {
        appendSettingLine(lines, values, setting, pages.of(setting));
        if (lines.size() >= linesPiece) {
            out << lines;
            lines.resize(0);
        }
    }
    out << lines;
}
}  // namespace

int runListCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    if (options.arguments.size() > 1) {
        err << QCoreApplication::translate("drvTunerCli", "list takes at most one filter.") << '\n';
        return exitCode::badInput;
    }
    cliSession session;
    QList<int> settings;
    if (const int code = openCommandSession(options, sessionUse::reads, err, session, &settings); code != exitCode::done)
        return code;
    // With no argument, value(0) gives an empty string, which fits every setting.
    const QString filter = options.arguments.value(0);
    const settingValues& values = session.core->values();
    QList<int> shown;
    for (int setting : settings) {
        if (!fitsFilter(values.description(setting), filter))
            continue;
        if (options.modified && !values.differsFromDefault(setting))
            continue;
        shown.append(setting);
    }
    printSettings(session, shown, options, out);
    // As grep: a filter that fits no setting is a failed search.
    return shown.isEmpty() ? exitCode::badInput : exitCode::done;
}

int runGetCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    if (options.arguments.isEmpty()) {
        err << QCoreApplication::translate("drvTunerCli", "get needs the names of the settings.") << '\n';
        return exitCode::badInput;
    }
    cliSession session;
    if (const int code = openCommandSession(options, sessionUse::reads, err, session); code != exitCode::done)
        return code;
    QList<int> settings;
    bool allFound = true;
    for (const QString& name : options.arguments) {
        const settingMatch match = findSetting(session.description(), name);
        if (!match.found()) {
            err << match.error << '\n';
            // The loop goes on after a failure so that one run reports every name that was not
            // resolved. The -1 appended below never reaches the printer, because the function
            // returns right after the loop.
            allFound = false;
        }
        settings.append(match.setting);
    }
    if (!allFound)
        return exitCode::badInput;
    printSettings(session, settings, options, out);
    return exitCode::done;
}
