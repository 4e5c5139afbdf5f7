#include "cli/changeCommands.h"

#include "cli/cliOptions.h"
#include "cli/cliSession.h"
#include "cli/commandStart.h"
#include "cli/exitCode.h"
#include "cli/profileFile.h"
#include "cli/sessionSave.h"
#include "cli/settingInput.h"
#include "cli/settingLookup.h"
#include "cli/settingReport.h"
#include "export/profile.h"
#include "model/settingNameIndex.h"
#include "model/valueWords.h"
#include "xml/pooledTexts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <vector>

namespace {
// The value text of a setting before the command changed it, to tell old and new; the text after is
// made where it is told, so that no list keeps it.
struct valueChange {
    int setting = 0;
    // The value text, which changedOnly() compares with the present one to decide whether anything
    // changed.
    QString beforeText;
};

QJsonObject changeJson(const settingValues& values, const valueChange& change)
{
    const settingDescription& described = values.description(change.setting);
    const QString afterText = values.valueText(change.setting);
    return {{QStringLiteral("name"), displayName(described)},
            {QStringLiteral("mangledName"), described.mangledName},
            {QStringLiteral("old"), textShown(described, change.beforeText)},
            {QStringLiteral("oldText"), change.beforeText},
            {QStringLiteral("new"), valueInListWords(described, afterText)},
            {QStringLiteral("newText"), afterText}};
}

// Keeps, in place, the settings whose value changed, each once, in the order first changed.
void keepChanged(const settingValues& values, QList<valueChange>& changes)
{
    std::vector<bool> seen(std::size_t(values.count()), false);
    settingValues::valueTextBuffer buffer;
    qsizetype kept = 0;
    for (qsizetype at = 0; at < changes.size(); ++at) {
        const valueChange& change = changes.at(at);
        if (seen[std::size_t(change.setting)] || values.valueTextView(change.setting, buffer) == change.beforeText)
            continue;
        seen[std::size_t(change.setting)] = true;
        if (kept != at)
            changes[kept] = std::move(changes[at]);
        ++kept;
    }
    changes.resize(kept);
}

// Tells the changes on `out`, or with --json into `report`.
void printChanges(const settingValues& values, const QList<valueChange>& changes, bool json, QTextStream& out,
                  QJsonObject& report)
{
    if (json) {
        QJsonArray list;
        for (const valueChange& change : changes)
            list.append(changeJson(values, change));
        report.insert(QStringLiteral("changes"), list);
        return;
    }
    QString lines;
    settingValues::valueTextBuffer buffer;
    for (const valueChange& change : changes) {
        const settingDescription& described = values.description(change.setting);
        lines += described.mangledName;
        lines += QLatin1String(": ");
        appendTextShown(lines, described, change.beforeText);
        lines += QLatin1String(" -> ");
        appendTextShown(lines, described, values.valueTextView(change.setting, buffer));
        lines += QLatin1Char('\n');
        if (lines.size() >= linesPiece) {
            out << lines;
            lines.resize(0);
        }
    }
    out << lines;
}

// Tells the changes, then saves (or shows what a dry run would write); the JSON document goes last.
int finish(cliSession& session, const cliOptions& options, QList<valueChange>& changes, QTextStream& out,
           QTextStream& err)
{
    QJsonObject report;
    keepChanged(session.values(), changes);
    printChanges(session.values(), changes, options.json, out, report);
    // Values that are stored already need no save: nothing is written, and the store stays untouched.
    if (changes.isEmpty()) {
        report.insert(QStringLiteral("unchanged"), true);
        report.insert(QStringLiteral("dryRun"), options.dryRun);
        if (options.json)
            out << QJsonDocument(report).toJson(QJsonDocument::Indented);
        else
            out << QCoreApplication::translate("drvTunerCli", "Unchanged: every value is stored already; nothing was written.")
                << '\n';
        return exitCode::done;
    }
    const int code = saveSession(session, options, out, err, report);
    if (options.json)
        out << QJsonDocument(report).toJson(QJsonDocument::Indented);
    return code;
}

// The setting's value text before a change: a command may change thousands of settings.
valueChange before(const settingValues& values, int setting, pooledTexts& pool)
{
    settingValues::valueTextBuffer buffer;
    return {setting, values.keptValueText(setting, values.valueTextView(setting, buffer), pool)};
}

// The value text of a profile entry: for a combo box whose label the profile keeps, the index of that
// label among this description's choices, so that reordered choices keep their meaning. False with
// the difference on `err` when no choice has the label.
bool choiceByLabel(const settingDescription& described, const profileEntry& entry, QString& valueText, QTextStream& err)
{
    // Set first, so that entries without a label, and settings that are no combo boxes, keep the
    // profile's own text.
    valueText = entry.valueText;
    if (entry.choiceLabel.isEmpty() || described.kind != editorKind::comboBox)
        return true;
    // The label must match exactly, and the first of two equal labels counts. If the profile has
    // value 2 with label "High" and the description now lists "High" first, the index is 0 and the
    // value text becomes "0" instead of "2".
    const qsizetype index = described.choices.indexOf(entry.choiceLabel);
    if (index >= 0) {
        valueText = QString::number(index);
        return true;
    }
    // Lists the present choices with their indexes for the message, such as 0 "Off", 1 "On", so
    // the user can correct the profile from it.
    QStringList listed;
    for (qsizetype choice = 0; choice < described.choices.size(); ++choice)
        listed.append(QStringLiteral("%1 \"%2\"").arg(choice).arg(described.choices.at(choice)));
    // The line number fills %1 first; the four texts then go in with one arg() call, which
    // replaces them in a single pass, so a "%1" inside a label is not taken for a place marker.
    err << QCoreApplication::translate("drvTunerCli",
                                       "Error: line %1: %2: the profile chose %3 \"%4\", and the description has no "
                                       "such choice: %5.")
               .arg(entry.line)
               .arg(entry.mangledName, entry.valueText, entry.choiceLabel, listed.join(QStringLiteral(", ")))
        << '\n';
    return false;
}

// Applies the profile's entries to the session: every entry checked, unknown names reported
// (refused with --strict). False when any entry was refused.
bool applyProfile(cliSession& session, const profile& content, bool strict, QList<valueChange>& changes,
                  pooledTexts& pool, QTextStream& err)
{
    bool accepted = true;
    settingValues& values = session.values();
    // Each entry is looked up by its exact MangledName.
    const settingNameIndex settingOfName(session.description().settings);
    settingValues::valueTextBuffer buffer;
    changes.reserve(changes.size() + content.entries.size());
    for (const profileEntry& entry : content.entries) {
        const int found = settingOfName.find(entry.mangledName);
        if (found < 0) {
            err << (strict ? QCoreApplication::translate("drvTunerCli", "Error: line %1: the description has no setting \"%2\".")
                           : QCoreApplication::translate("drvTunerCli", "Warning: line %1: the description has no setting \"%2\"."))
                       .arg(entry.line)
                       .arg(entry.mangledName)
                << '\n';
            accepted = accepted && !strict;
            continue;
        }
        QString valueText;
        if (!choiceByLabel(values.description(found), entry, valueText, err)) {
            accepted = false;
            continue;
        }
        // Most entries of a profile match the value already: told apart without making a text.
        const QStringView now = values.valueTextView(found, buffer);
        if (now == valueText)
            continue;
        changes.append({found, values.keptValueText(found, now, pool)});
        const QString refusal = applyInput(values, found, valueText, valueForm::valueText);
        if (!refusal.isEmpty()) {
            err << QCoreApplication::translate("drvTunerCli", "Error: line %1: %2 = \"%3\": %4 %5.")
                       .arg(entry.line)
                       .arg(entry.mangledName, entry.valueText, displayName(values.description(found)), refusal)
                << '\n';
            accepted = false;
        }
    }
    return accepted;
}

// Loads the profile named by the command's one argument and checks it against the session's target.
int loadProfileFor(const cliOptions& options, const QString& command, profile& content, QTextStream& err)
{
    // Checked before the file is read; `command` serves only to name the command in this message.
    if (options.arguments.size() != 1) {
        err << QCoreApplication::translate("drvTunerCli", "%1 takes one profile file.").arg(command) << '\n';
        return exitCode::badInput;
    }
    if (!readProfileForTarget(options.arguments.first(), cliOesTarget(options), content, err))
        return exitCode::badInput;
    return exitCode::done;
}
}  // namespace

int runSetCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    if (options.arguments.isEmpty()) {
        err << QCoreApplication::translate("drvTunerCli", "set needs NAME=VALUE for each setting to change.") << '\n';
        return exitCode::badInput;
    }
    cliSession session;
    if (const int code = openCommandSession(options, sessionUse::saves, err, session); code != exitCode::done)
        return code;
    bool accepted = true;
    QList<valueChange> changes;
    pooledTexts pool;  // the value texts before the changes
    for (const QString& argument : options.arguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            err << QCoreApplication::translate("drvTunerCli", "\"%1\" is not NAME=VALUE.").arg(argument) << '\n';
            accepted = false;
            continue;
        }
        const settingMatch match = findSetting(session.description(), argument.left(equals));
        if (!match.found()) {
            err << match.error << '\n';
            accepted = false;
            continue;
        }
        changes.append(before(session.values(), match.setting, pool));
        const QString value = argument.mid(equals + 1);
        const QString refusal = applyInput(session.values(), match.setting, value, valueForm::typed);
        if (!refusal.isEmpty()) {
            err << QCoreApplication::translate("drvTunerCli", "%1 (%2) %3; \"%4\" is refused.")
                       .arg(displayName(session.values().description(match.setting)), argument.left(equals), refusal, value)
                << '\n';
            accepted = false;
        }
    }
    if (!accepted) {
        err << QCoreApplication::translate("drvTunerCli", "Nothing was written.") << '\n';
        return exitCode::badInput;
    }
    return finish(session, options, changes, out, err);
}

int runDefaultsCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    if (!options.arguments.isEmpty()) {
        err << QCoreApplication::translate("drvTunerCli", "defaults takes no arguments; use --page NAME for one page.") << '\n';
        return exitCode::badInput;
    }
    cliSession session;
    QList<int> settings;
    if (const int code = openCommandSession(options, sessionUse::saves, err, session, &settings); code != exitCode::done)
        return code;
    // A setting at its default keeps its value text when restored: no text is made for it.
    QList<valueChange> changes;
    pooledTexts pool;  // the value texts before the changes
    changes.reserve(settings.size());
    for (int setting : settings)
        if (session.values().differsFromDefault(setting))
            changes.append(before(session.values(), setting, pool));
    session.values().restoreDefaults(settings);
    return finish(session, options, changes, out, err);
}

int runApplyCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    profile content;
    // The profile is read before the session is opened, so a bad file ends the command without
    // opening one.
    if (const int code = loadProfileFor(options, QStringLiteral("apply"), content, err); code != exitCode::done)
        return code;
    cliSession session;
    if (const int code = openCommandSession(options, sessionUse::saves, err, session); code != exitCode::done)
        return code;
    return applyProfileToSession(session, options, content, out, err);
}

int applyProfileToSession(cliSession& session, const cliOptions& options, const profile& content, QTextStream& out,
                          QTextStream& err)
{
    QList<valueChange> changes;
    pooledTexts pool;  // the value texts before the changes
    if (!applyProfile(session, content, options.strict, changes, pool, err)) {
        err << QCoreApplication::translate("drvTunerCli", "Nothing was written.") << '\n';
        return exitCode::badInput;
    }
    return finish(session, options, changes, out, err);
}

int runDiffCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    profile content;
    if (const int code = loadProfileFor(options, QStringLiteral("diff"), content, err); code != exitCode::done)
        return code;
    cliSession session;
    if (const int code = openCommandSession(options, sessionUse::reads, err, session); code != exitCode::done)
        return code;
    QList<valueChange> changes;
    pooledTexts pool;  // the value texts before the changes
    const bool accepted = applyProfile(session, content, options.strict, changes, pool, err);
    QJsonObject report;
    keepChanged(session.values(), changes);
    printChanges(session.values(), changes, options.json, out, report);
    if (options.json)
        out << QJsonDocument(report).toJson(QJsonDocument::Indented);
    // As diff(1): 1 when applying would change something (or an entry was refused), 0 when not.
    return accepted && changes.isEmpty() ? exitCode::done : exitCode::badInput;
}
