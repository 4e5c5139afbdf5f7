/*
 * Reads the kept saves of the opened session and lists them, shows one or restores the values from
 * before one. Arguments are checked first, then the session is opened, because the history folder
 * is worked out from the session. The number a user types is the position in the list that
 * readHistory returns plus one, and listing, showing and JSON output share that numbering. Damaged
 * entries keep their place in the list, so they do not shift the numbers of the others.
 */
#include "cli/historyCommand.h"

#include "cli/changeCommands.h"
#include "cli/cliOptions.h"
#include "cli/cliSession.h"
#include "cli/commandStart.h"
#include "cli/exitCode.h"
#include "export/historyRestore.h"
#include "export/historyStore.h"
#include "export/historyWords.h"
#include "machine/adapters.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace {
// Converted to UTC, so the text does not depend on the time zone of the computer that prints it.
// The quotes in the format keep the letters of UTC from being read as date fields.
QString timeText(const historyEntry& entry) { return entry.time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'")); }

// `old` and `new` carry the value as historyValueShown words it, `oldText` and `newText` the text
// as the entry holds it. A null stored value becomes JSON null, which keeps it distinct from a
// stored empty string.
QJsonObject changeJson(const descriptionData& description, const historyChange& change)
{
    return {{QStringLiteral("name"), change.name},
            {QStringLiteral("mangledName"), change.mangledName},
            {QStringLiteral("where"), change.inRegistry ? QStringLiteral("registry") : QStringLiteral("file")},
            {QStringLiteral("place"), change.place},
            {QStringLiteral("old"), historyValueShown(description, change.mangledName, change.oldValueText)},
            {QStringLiteral("oldText"), change.oldValueText},
            {QStringLiteral("new"), historyValueShown(description, change.mangledName, change.newValueText)},
            {QStringLiteral("newText"), change.newValueText},
            {QStringLiteral("oldStored"), change.oldStored.isNull() ? QJsonValue() : QJsonValue(change.oldStored)},
            {QStringLiteral("newStored"), change.newStored.isNull() ? QJsonValue() : QJsonValue(change.newStored)}};
}

// `number` is the save's number counted from 1, not its index. Readers of the JSON should test
// `damaged` first, since it decides which other keys exist.
QJsonObject itemJson(const descriptionData& description, const historyItem& item, int number)
{
    QJsonObject object{{QStringLiteral("number"), number}, {QStringLiteral("file"), item.fileName},
                       {QStringLiteral("damaged"), item.damaged}};
    // A damaged item ends here with its problem and has no time, user or changes keys.
    if (item.damaged) {
        object.insert(QStringLiteral("problem"), item.problem);
        return object;
    }
    const historyEntry& entry = item.entry;
    QJsonArray changes;
    for (const historyChange& change : entry.changes)
        changes.append(changeJson(description, change));
    object.insert(QStringLiteral("time"), entry.time.toUTC().toString(Qt::ISODateWithMs));
    object.insert(QStringLiteral("program"), entry.program);
    object.insert(QStringLiteral("user"), entry.user);
    object.insert(QStringLiteral("computer"), entry.computer);
    object.insert(QStringLiteral("adapter"), entry.adapter);
    object.insert(QStringLiteral("target"), entry.target);
    object.insert(QStringLiteral("changes"), changes);
    return object;
}

QString damagedLine(const historyItem& item, int number)
{
    // The file name and the problem go in through one arg call, so a percent sign in the file name
    // is not taken for the place of the problem.
    return QCoreApplication::translate("drvTunerCli", "%1  damaged entry %2: %3").arg(number).arg(item.fileName, item.problem);
}

// Prints a heading line for each save with its changes indented below. A damaged entry is named on
// both streams, so it is noticed even when `out` goes to a file, and the listing carries on with
// the next one.
void listSaves(const descriptionData& description, const QList<historyItem>& items, QTextStream& out, QTextStream& err)
{
    for (int index = 0; index < items.size(); ++index) {
        const historyItem& item = items.at(index);
        if (item.damaged) {
            out << damagedLine(item, index + 1) << '\n';
            err << QCoreApplication::translate("drvTunerCli", "History %1").arg(damagedLine(item, index + 1)) << '\n';
            continue;
        }
        const historyEntry& entry = item.entry;
        out << index + 1 << "  " << timeText(entry) << "  " << entry.program << "  " << entry.user << '@'
            << entry.computer << "  "
            << QCoreApplication::translate("drvTunerCli", "adapter %1").arg(adapterDisplayText(entry.adapter)) << '\n';
        for (const historyChange& change : entry.changes)
            out << "    " << historyChangeLine(description, change) << '\n';
    }
    if (items.isEmpty())
        out << QCoreApplication::translate("drvTunerCli", "No save is kept in the history yet.") << '\n';
}

// Needs an undamaged item, because it reads the entry without looking at `damaged`;
// runHistoryCommand makes sure of that before the call. Unlike the list, it prints the adapter as
// the entry holds it and adds the stored form of each change.
void showSave(const descriptionData& description, const historyItem& item, int number, QTextStream& out)
{
    const historyEntry& entry = item.entry;
    out << QCoreApplication::translate("drvTunerCli", "Save %1 (%2)").arg(number).arg(item.fileName) << '\n'
        << QCoreApplication::translate("drvTunerCli", "time: %1").arg(timeText(entry)) << '\n'
        << QCoreApplication::translate("drvTunerCli", "program: %1").arg(entry.program) << '\n'
        << QCoreApplication::translate("drvTunerCli", "user: %1").arg(entry.user) << '\n'
        << QCoreApplication::translate("drvTunerCli", "computer: %1").arg(entry.computer) << '\n'
        << QCoreApplication::translate("drvTunerCli", "adapter: %1").arg(entry.adapter) << '\n'
        << QCoreApplication::translate("drvTunerCli", "target: %1").arg(entry.target) << '\n';
    for (const historyChange& change : entry.changes) {
        out << historyChangeLine(description, change) << '\n';
        const QString none = QCoreApplication::translate("drvTunerCli", "(none)");
        if (change.inRegistry)
            out << QCoreApplication::translate("drvTunerCli", "  registry value %1 (type %2): ")
                       .arg(change.place)
                       .arg(change.registryType);
        else
            out << QCoreApplication::translate("drvTunerCli", "  file element %1: ").arg(change.place);
        // A null stored value is printed as the word for none, while an empty one leaves its side
        // of the arrow blank.
        out << (change.oldStored.isNull() ? none : change.oldStored) << " -> "
            << (change.newStored.isNull() ? none : change.newStored) << '\n';
    }
}

// The save number of `history show N` and `history restore N`; 0 when the argument is not one.
int saveNumber(const cliOptions& options)
{
    bool ok = false;
    // Exactly two arguments are needed: `show 3` gives 3, while `show` alone, `show 3 4`, `show x`
    // and `show 0` all give 0. A number too large for an int fails in toInt and gives 0 as well.
    const int number = options.arguments.size() == 2 ? options.arguments.at(1).toInt(&ok) : 0;
    return ok && number > 0 ? number : 0;
}

// Works in two steps: valuesBeforeSave fills a profile from the history, then
// applyProfileToSession handles it like any other profile and supplies the exit code. When the
// first step fails, the second is not reached and nothing is written.
int restoreSave(cliSession& session, const cliOptions& options, const QList<historyItem>& items, int number,
                QTextStream& out, QTextStream& err)
{
    profile before;
    QString problem;
    if (!valuesBeforeSave(items, number, before, problem)) {
        err << problem << '\n' << QCoreApplication::translate("drvTunerCli", "Nothing was written.") << '\n';
        return exitCode::badInput;
    }
    return applyProfileToSession(session, options, before, out, err);
}
}  // namespace

int runHistoryCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    const QString action = options.arguments.value(0);
    // Taken from the argument count and not from `action`, because an empty first argument also
    // gives an empty action and must be refused, not listed.
    const bool listing = options.arguments.isEmpty();
    if (!listing && ((action != QLatin1String("show") && action != QLatin1String("restore")) || saveNumber(options) == 0)) {
        err << QCoreApplication::translate("drvTunerCli",
                                           "history takes no argument, show N or restore N, N a save's number from 1 (the "
                                           "newest).")
            << '\n';
        return exitCode::badInput;
    }
    const bool restoring = action == QLatin1String("restore");
    cliSession session;
    // Only a restore opens the session for saving; listing and showing ask for reading alone.
    if (const int code = openCommandSession(options, restoring ? sessionUse::saves : sessionUse::reads, err, session);
        code != exitCode::done)
        return code;
    const QList<historyItem> items = readHistory(session.context, historyFolder(*session.core, session.context));
    const int number = saveNumber(options);
    // Leaves before the range and damage checks below, so here `number` is only known to be at
    // least 1. Whether that save can be used is decided by valuesBeforeSave.
    if (restoring)
        return restoreSave(session, options, items, number, out, err);

    // Must come before any use of `number - 1` as an index. With 3 saves, number 3 passes and
    // reads index 2, while number 4 is refused.
    if (!listing && number > items.size()) {
        err << QCoreApplication::translate("drvTunerCli", "The history holds %n saves; there is no save %1.", nullptr,
                                           int(items.size()))
                   .arg(number)
            << '\n';
        return exitCode::badInput;
    }
    // Applies to `show` only, in text and JSON alike; a listing reports damaged entries and still
    // returns done.
    if (!listing && items.at(number - 1).damaged) {
        err << QCoreApplication::translate("drvTunerCli", "History %1").arg(damagedLine(items.at(number - 1), number)) << '\n';
        return exitCode::badInput;
    }
    if (options.json) {
        QJsonArray saves;
        // Both forms give the same document shape: `show N` yields a `saves` array with one
        // element, which keeps its number N.
        for (int index = 0; index < items.size(); ++index)
            if (listing || index == number - 1)
                saves.append(itemJson(session.description(), items.at(index), index + 1));
        out << QJsonDocument(QJsonObject{{QStringLiteral("saves"), saves}}).toJson(QJsonDocument::Indented);
        return exitCode::done;
    }
    if (listing)
        listSaves(session.description(), items, out, err);
    else
        showSave(session.description(), items.at(number - 1), number, out);
    return exitCode::done;
}
