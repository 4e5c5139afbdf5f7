/*
 * Turns the program's arguments into a cliParseResult: either filled options, or a text to show
 * with the outcome help, version or badArguments. parseCliArguments() first rewrites the panel's
 * computer form, then lets QCommandLineParser split options from positional arguments, and last
 * checks the format, the command and --dry-run itself. The tables above it supply the help texts
 * as well as the names for "did you mean" suggestions, so what is accepted, explained and
 * suggested depends on their agreeing.
 */
#include "cli/cliOptions.h"

#include "cli/nearestNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
// Matched with its case and its single dash, exactly as written here.
const QString computerNamePrefix = QStringLiteral("-computerName:");
// The macro must be a string literal, as QStringLiteral takes nothing else.
const QString version = QStringLiteral(DRVTUNER_VERSION);

// Each command's usage and what it does, in the order the help lists them.
struct commandUsage {
    // Must equal the command's name in cliCommands(), by which oneCommandHelp() finds the row.
    const char* command;
    const char* usage;
    // The untranslated source text, only marked for translation. It is translated when the help is
    // built, because this table is set up before a translator can be installed.
    const char* text;
};
// Needs a row for each name in cliCommands(). A command without one would still be accepted, but
// its --help would print nothing and the list of commands would leave it out.
const commandUsage commandUsages[] = {
    {"list", "list [--modified] [--page NAME] [--format tsv|table|json] [FILTER]",
     QT_TRANSLATE_NOOP("drvTunerCli", "every setting with its value and where it comes from")},
    {"get", "get [--format tsv|table|json] NAME...", QT_TRANSLATE_NOOP("drvTunerCli", "values of the named settings")},
    {"set", "set [--force] NAME=VALUE...", QT_TRANSLATE_NOOP("drvTunerCli", "check and save values")},
    {"defaults", "defaults [--force] [--page NAME]",
     QT_TRANSLATE_NOOP("drvTunerCli", "restore the description's defaults and save")},
    {"export", "export FILE|- | export --reg FILE|-",
     QT_TRANSLATE_NOOP("drvTunerCli", "write a profile, or a .reg file of the registry values")},
    {"apply", "apply [--strict] [--force] FILE|-", QT_TRANSLATE_NOOP("drvTunerCli", "apply a profile")},
    {"diff", "diff FILE|-", QT_TRANSLATE_NOOP("drvTunerCli", "what applying a profile would change (exit 1: some)")},
    {"check", "check [FILE|-]", QT_TRANSLATE_NOOP("drvTunerCli", "check a description for errors and warnings")},
    {"generate", "generate [DIR]", QT_TRANSLATE_NOOP("drvTunerCli", "write the configuration reader source")},
    {"history", "history | history show N | history restore N",
     QT_TRANSLATE_NOOP("drvTunerCli", "the saves kept beside the configuration file, newest first; one save in "
                                      "full; put back the values as they were just before save N")},
    {"store", "store init [ADAPTER...] | store import FILE.reg|- | store list",
     QT_TRANSLATE_NOOP("drvTunerCli", "set up a computer of the substitute machine store")},
};

// The commands, each usage on a line of its own and what it does below it, indented alike.
QString commandRows()
{
    QString rows;
    for (const commandUsage& entry : commandUsages)
        rows += QStringLiteral("  ") + QLatin1String(entry.usage) + QStringLiteral("\n      ") +
                QCoreApplication::translate("drvTunerCli", entry.text) + QLatin1Char('\n');
    return rows;
}

// "drvTunerCli COMMAND --help": the command's usage and what it does.
QString oneCommandHelp(const QString& command)
{
    for (const commandUsage& entry : commandUsages)
        if (command == QLatin1String(entry.command))
            return QCoreApplication::translate("drvTunerCli", "Usage: drvTunerCli %1\n  %2\nOptions: see drvTunerCli --help.\n")
                .arg(QString::fromLatin1(entry.usage), QCoreApplication::translate("drvTunerCli", entry.text));
    // Reached only for a name without a row; the caller asks cliCommands() first, so an unknown
    // command gets the full help instead.
    return QString();
}

// The numbers are part of the translated text, so a change to the values in exitCode has to be
// made here too.
QString exitCodeHelp()
{
    return QCoreApplication::translate(
        "drvTunerCli",
        "Exit codes: 0 done; 1 bad arguments or values, errors found by check, no setting found by list or get,\n"
        "or differences found by diff; 2 a write failed, the computer could not be reached, or another program\n"
        "changed what a save writes since it was read (set, apply and defaults then write nothing unless\n"
        "--force is given); 3 not run as administrator.\n");
}

// The help's usage line names the program without the folder it was started from.
QString withProgramName(QString help)
{
    // Works on the first line alone, so that a colon or "[options]" further down is not touched.
    // Without a line break, left(-1) gives the whole text.
    const qsizetype lineEnd = help.indexOf(QLatin1Char('\n'));
    const QString usage = help.left(lineEnd);
    const qsizetype options = usage.indexOf(QStringLiteral(" [options]"));
    // Looks for a colon with a space, which the colon of a drive letter does not match.
    const qsizetype colon = usage.indexOf(QStringLiteral(": "));
    // Replaces what stands between the colon and " [options]". In "Usage: C:\bin\x.exe [options]"
    // the colon is at 5 and the options at 19, so 12 characters from position 7 are replaced. If
    // either mark is missing, for instance in a translated usage line, the help stays as it was.
    if (colon >= 0 && options > colon)
        help.replace(colon + 2, options - colon - 2, QStringLiteral("drvTunerCli"));
    return help;
}
QStringList optionNames(const QList<QCommandLineOption>& options)
{
    // Gathers every spelling, so an option with a short and a long name gives two entries.
    QStringList names;
    for (const QCommandLineOption& option : options)
        names += option.names();
    return names;
}

// Option names as they are typed: "-h", "--help".
QStringList dashed(const QStringList& names)
{
    // Suggestions are searched among bare names, as the parser reports them, and get their dashes
    // only here.
    QStringList typed;
    for (const QString& name : names)
        typed.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    return typed;
}

// The commands that write nothing, for which a dry run means nothing.
const QStringList& readingCommands()
{
    // parseCliArguments() refuses --dry-run for the names in this list. A command that can write
    // must stay out of it, or its dry run would be refused.
    static const QStringList commands{QStringLiteral("list"), QStringLiteral("get"), QStringLiteral("diff"),
                                      QStringLiteral("check")};
    return commands;
}
}  // namespace

const QStringList& outputFormats()
{
    // Both the check of --format and its suggestions use this list; the message that refuses a
    // format spells the names out again and must be kept in step.
    static const QStringList formats{QStringLiteral("tsv"), QStringLiteral("table"), QStringLiteral("json")};
    return formats;
}

const QStringList& cliCommands()
{
    // The one list that decides whether a command is accepted. A new command also needs a row in
    // commandUsages, and one in readingCommands() if it writes nothing.
    static const QStringList commands{QStringLiteral("list"),   QStringLiteral("get"),   QStringLiteral("set"),
                                      QStringLiteral("defaults"), QStringLiteral("export"), QStringLiteral("apply"),
                                      QStringLiteral("diff"),   QStringLiteral("check"), QStringLiteral("generate"),
                                      QStringLiteral("history"), QStringLiteral("store")};
    return commands;
}

// The order of the checks decides which answer wins: parse errors, then help, version, a bad
// format, a missing command, an unknown command and last a pointless --dry-run. On the later
// refusals `options` is already filled, so the caller must look at `result` before using it.
cliParseResult parseCliArguments(const QStringList& arguments)
{
    cliParseResult parsed;
    // The panel's form becomes --computer in place, so that computers keep the order they were given in.
    QStringList remaining;
    // Starts at 0 to keep the program's name, which the parser expects as the first entry; the
    // test for index > 0 leaves that entry unchanged.
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        // "-computerName:PC1" becomes "--computer" and "PC1". Left alone, its single dash would
        // make the parser read a row of one-letter options. The size test leaves the bare prefix
        // without a name as it is, for the parser to judge.
        if (index > 0 && argument.size() > computerNamePrefix.size() && argument.startsWith(computerNamePrefix))
            remaining << QStringLiteral("--computer") << argument.mid(computerNamePrefix.size());
        else
            remaining.append(argument);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("drvTunerCli", "Reads, checks and changes the driver's OpenGL settings."));
    // Declared as an ordinary option, so that this function chooses the text and the caller does
    // the printing.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("drvTunerCli", "Show this help."));
    const QCommandLineOption versionOption(QStringLiteral("version"), QCoreApplication::translate("drvTunerCli", "Show the program's version."));
    const QCommandLineOption json(QStringLiteral("json"), QCoreApplication::translate("drvTunerCli", "Write one JSON document to standard output."));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"), QCoreApplication::translate("drvTunerCli", "Show what would be written; write nothing (commands that write)."));
    const QCommandLineOption oes(QStringLiteral("oes"), QCoreApplication::translate("drvTunerCli", "Work on the OpenGL ES target."));
    const QCommandLineOption computer(QStringLiteral("computer"),
                                      QCoreApplication::translate("drvTunerCli", "A computer to work on; repeat for several. Also -computerName:NAME."),
                                      QStringLiteral("NAME"));
    const QCommandLineOption computers(QStringLiteral("computers"),
                                       QCoreApplication::translate("drvTunerCli", "A file naming the computers to work on, one a line."),
                                       QStringLiteral("LISTFILE"));
    const QCommandLineOption adapter(QStringLiteral("adapter"),
                                     QCoreApplication::translate("drvTunerCli", "The display adapter by number or text (default: the primary one)."),
                                     QStringLiteral("N|TEXT"));
    const QCommandLineOption description(QStringLiteral("description"),
                                         QCoreApplication::translate("drvTunerCli", "The description file (default: as the panel finds it)."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption modified(QStringLiteral("modified"), QCoreApplication::translate("drvTunerCli", "list: only settings that differ from their default."));
    const QCommandLineOption page(QStringLiteral("page"), QCoreApplication::translate("drvTunerCli", "list, defaults: only this page."), QStringLiteral("NAME"));
    const QCommandLineOption strict(QStringLiteral("strict"), QCoreApplication::translate("drvTunerCli", "apply: unknown names are an error."));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QCoreApplication::translate("drvTunerCli", "set, apply, defaults: save even over what another "
                                                                              "program changed since the values were read."));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QCoreApplication::translate("drvTunerCli",
                                                                "list, get: tsv, table or json (default: table on a "
                                                                "terminal, else tsv)."),
                                    QStringLiteral("FORMAT"));
    const QCommandLineOption reg(QStringLiteral("reg"), QCoreApplication::translate("drvTunerCli", "export: write a .reg file of the registry values."),
                                 QStringLiteral("FILE"));
    // Feeds both the parser and the suggestions for mistyped options. An option declared above but
    // left out here would be refused as unknown.
    const QList<QCommandLineOption> allOptions{help,     versionOption, json,     dryRun, oes,   computer, computers,
                                               adapter,  description,   modified, page,   strict, force,   reg, format};
    parser.addOptions(allOptions);
    // These two lines only shape the help text. The parser does not check positional arguments,
    // which is why a missing command is tested for below.
    parser.addPositionalArgument(QStringLiteral("command"), QCoreApplication::translate("drvTunerCli", "What to do; see Commands below."));
    parser.addPositionalArgument(QStringLiteral("arguments"), QCoreApplication::translate("drvTunerCli", "The command's arguments."),
                                 QStringLiteral("[arguments...]"));

    // parse() reports a problem by its return value, whereas process() would print it and end the
    // program.
    if (!parser.parse(remaining)) {
        parsed.result = cliParseResult::outcome::badArguments;
        parsed.text = parser.errorText();
        // Empty when the error is of another kind, such as an option without its value; then there
        // is nothing to suggest. For "--jsn" the nearest names are searched for "jsn".
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            parsed.text += didYouMean(dashed(nearestNames(unknown.first(), optionNames(allOptions))));
        return parsed;
    }
    // Comes before the checks of format and command, so --help works without a command and beside
    // a wrong --format. It also wins over --version.
    if (parser.isSet(help)) {
        parsed.result = cliParseResult::outcome::help;
        // "drvTunerCli COMMAND --help" tells that command alone.
        const QStringList positional = parser.positionalArguments();
        // Only the first positional argument counts as the command; anything after it is ignored
        // for the help.
        if (!positional.isEmpty() && cliCommands().contains(positional.first())) {
            parsed.text = oneCommandHelp(positional.first());
            return parsed;
        }
        parsed.text = withProgramName(parser.helpText()) + QLatin1Char('\n') +
                      QCoreApplication::translate("drvTunerCli", "Commands:") + QLatin1Char('\n') + commandRows() +
                      QLatin1Char('\n') + exitCodeHelp();
        return parsed;
    }
    if (parser.isSet(versionOption)) {
        parsed.result = cliParseResult::outcome::version;
        parsed.text = QStringLiteral("drvTunerCli ") + version + QLatin1Char('\n');
        return parsed;
    }

    cliOptions& options = parsed.options;
    options.json = parser.isSet(json);
    options.dryRun = parser.isSet(dryRun);
    options.oes = parser.isSet(oes);
    options.modified = parser.isSet(modified);
    options.strict = parser.isSet(strict);
    options.force = parser.isSet(force);
    // values() keeps every --computer in the order given, including those rewritten above. The
    // options read with value() keep only the last one when repeated.
    options.computers = parser.values(computer);
    options.computersFile = parser.value(computers);
    options.adapter = parser.value(adapter);
    options.description = parser.value(description);
    options.page = parser.value(page);
    options.regFile = parser.value(reg);
    options.format = parser.value(format);
    // An empty format means that none was chosen and passes, leaving the default to the command.
    if (!options.format.isEmpty() && !outputFormats().contains(options.format)) {
        parsed.result = cliParseResult::outcome::badArguments;
        parsed.text = QCoreApplication::translate("drvTunerCli", "--format takes tsv, table or json, not \"%1\".")
                          .arg(options.format) + didYouMean(nearestNames(options.format, outputFormats()));
        return parsed;
    }
    // Makes "--format json" the same as --json for code that looks only at the flag. The reverse
    // is not done: --json leaves `format` as it was given.
    if (options.format == QLatin1String("json"))
        options.json = true;

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        parsed.result = cliParseResult::outcome::badArguments;
        parsed.text = QCoreApplication::translate("drvTunerCli", "No command given; see --help.");
        return parsed;
    }
    // takeFirst() removes the command, so "set A=1 B=2" leaves "A=1" and "B=2" as the arguments.
    // This needs the list to be non-empty, as tested just above.
    options.command = positional.takeFirst();
    options.arguments = positional;
    // Tested before --dry-run, so a mistyped command is told as such. If neither branch is taken,
    // `result` keeps the value that cliParseResult starts with.
    if (!cliCommands().contains(options.command)) {
        parsed.result = cliParseResult::outcome::badArguments;
        parsed.text = QCoreApplication::translate("drvTunerCli", "Unknown command \"%1\"; see --help.").arg(options.command) +
                      didYouMean(nearestNames(options.command, cliCommands()));
    } else if (options.dryRun && readingCommands().contains(options.command)) {
        parsed.result = cliParseResult::outcome::badArguments;
        parsed.text = QCoreApplication::translate("drvTunerCli", "--dry-run has no meaning for %1, which writes nothing.")
                          .arg(options.command);
    }
    return parsed;
}
