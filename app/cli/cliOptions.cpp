/*
 * Turns the command line into a cliParseResult: an outcome, the text to print for it, and the
 * options a command works with. parseCliArguments() first rewrites the panel's computer form, then
 * parses, then returns early for an error, help or the version. Only after that does it fill the
 * options and check the command's name against cliCommands(). It prints nothing and ends nothing
 * itself, so the caller decides the stream and the exit code. A mistyped option or command gets a
 * suggestion from the nearest known names.
 */
#include "app/cli/cliOptions.h"

#include "app/cli/nearestNames.h"

#include <QCommandLineParser>

namespace {
// The length of this text is also where the computer's name is cut out, so the colon belongs to
// it.
const QString computerNamePrefix = QStringLiteral("-computerName:");
// The build has to define DRVTUNER_VERSION as a string literal, since QStringLiteral takes nothing
// else.
const QString version = QStringLiteral(DRVTUNER_VERSION);

// Printed below the parser's own option help through QLatin1String, so the text has to stay within
// Latin-1. The exit codes are spelled out by hand: a change to the exitCode values has to be
// repeated here.
const char* const commandHelp =
    "Commands:\n"
    "  list [--modified] [--page NAME] [FILTER]  every setting with its value and where it comes from\n"
    "  get NAME...                               values of the named settings\n"
    "  set [--force] NAME=VALUE...               check and save values\n"
    "  defaults [--force] [--page NAME]          restore the description's defaults and save\n"
    "  export FILE | export --reg FILE            write a profile, or a .reg file of the registry values\n"
    "  apply [--strict] [--force] FILE           apply a profile\n"
    "  diff FILE                                 what applying a profile would change\n"
    "  check [FILE]                              check a description for errors and warnings\n"
    "  generate [DIR]                            write the configuration reader source\n"
    "  store init [ADAPTER...]                   create a computer of the substitute machine store\n"
    "  store import FILE.reg                     load a .reg file into its registry\n"
    "\n"
    "Exit codes: 0 done; 1 bad arguments or values, or errors found by check; 2 a write failed, the\n"
    "computer could not be reached, or another program changed what a save writes since it was read\n"
    "(set, apply and defaults then write nothing unless --force is given);\n"
    "3 not run as administrator.\n";
QStringList optionNames(const QList<QCommandLineOption>& options)
{
    // One option may have several names, and each is a candidate for a suggestion: help brings
    // both "h" and "help".
    QStringList names;
    for (const QCommandLineOption& option : options)
        names += option.names();
    return names;
}

// Option names as they are typed: "-h", "--help".
QStringList dashed(const QStringList& names)
{
    QStringList typed;
    // The parser reports names without dashes, so the length decides: "json" has four letters and
    // gets two.
    for (const QString& name : names)
        typed.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    return typed;
}
}  // namespace

const QStringList& cliCommands()
{
    // Built on the first call and kept, so the returned reference stays valid. A name missing here
    // is refused as unknown before runCommand() can look it up in its table.
    static const QStringList commands{QStringLiteral("list"),   QStringLiteral("get"),   QStringLiteral("set"),
                                      QStringLiteral("defaults"), QStringLiteral("export"), QStringLiteral("apply"),
                                      QStringLiteral("diff"),   QStringLiteral("check"), QStringLiteral("generate"),
                                      QStringLiteral("store")};
    return commands;
}

cliParseResult parseCliArguments(const QStringList& arguments)
{
    cliParseResult parsed;
    // The panel's form becomes --computer in place, so that computers keep the order they were given in.
    QStringList remaining;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        // Index 0 is the program's own name and is passed through. "-computerName:PC1" becomes the
        // two arguments "--computer" and "PC1"; a bare "-computerName:" has no name to cut out and
        // goes to the parser unchanged.
        if (index > 0 && argument.size() > computerNamePrefix.size() && argument.startsWith(computerNamePrefix))
            remaining << QStringLiteral("--computer") << argument.mid(computerNamePrefix.size());
        else
            remaining.append(argument);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Reads, checks and changes the driver's OpenGL settings."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("Show the program's version."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Write one JSON document to standard output."));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"), QStringLiteral("Show what would be written; write nothing."));
    const QCommandLineOption oes(QStringLiteral("oes"), QStringLiteral("Work on the OpenGL ES target."));
    const QCommandLineOption computer(QStringLiteral("computer"),
                                      QStringLiteral("A computer to work on; repeat for several. Also -computerName:NAME."),
                                      QStringLiteral("NAME"));
    const QCommandLineOption computers(QStringLiteral("computers"),
                                       QStringLiteral("A file naming the computers to work on, one a line."),
                                       QStringLiteral("LISTFILE"));
    const QCommandLineOption adapter(QStringLiteral("adapter"),
                                     QStringLiteral("The display adapter by number or text (default: the primary one)."),
                                     QStringLiteral("N|TEXT"));
    const QCommandLineOption description(QStringLiteral("description"),
                                         QStringLiteral("The description file (default: as the panel finds it)."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption modified(QStringLiteral("modified"), QStringLiteral("list: only settings that differ from their default."));
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("list, defaults: only this page."), QStringLiteral("NAME"));
    const QCommandLineOption strict(QStringLiteral("strict"), QStringLiteral("apply: unknown names are an error."));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("set, apply, defaults: save even over what another program changed "
                                                  "since the values were read."));
    const QCommandLineOption reg(QStringLiteral("reg"), QStringLiteral("export: write a .reg file of the registry values."),
                                 QStringLiteral("FILE"));
    const QList<QCommandLineOption> allOptions{help,     versionOption, json,     dryRun, oes,   computer, computers,
                                               adapter,  description,   modified, page,   strict, force,   reg};
    parser.addOptions(allOptions);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do; see Commands below."));
    parser.addPositionalArgument(QStringLiteral("arguments"), QStringLiteral("The command's arguments."),
                                 QStringLiteral("[arguments...]"));

    // parse() is used because process() would print and end the program by itself on an error.
    if (!parser.parse(remaining)) {
        parsed.result = cliParseResult::outcome::badArguments;
        parsed.text = parser.errorText();
        // Only an unknown option gets a suggestion. Other errors, such as a missing value, leave
        // this list empty and the parser's text stands alone.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            parsed.text += didYouMean(dashed(nearestNames(unknown.first(), optionNames(allOptions))));
        return parsed;
    }
    // Asked before the command is looked at, so that --help works without one; with both options
    // given, help wins over the version.
    if (parser.isSet(help)) {
        parsed.result = cliParseResult::outcome::help;
        parsed.text = parser.helpText() + QLatin1Char('\n') + QLatin1String(commandHelp);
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
    // values() keeps every --computer in the order given. value() gives the last one when an
    // option is repeated and an empty string when it is absent, so for the options below empty
    // means not given.
    options.computers = parser.values(computer);
    options.computersFile = parser.value(computers);
    options.adapter = parser.value(adapter);
    options.description = parser.value(description);
    options.page = parser.value(page);
    options.regFile = parser.value(reg);

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        parsed.result = cliParseResult::outcome::badArguments;
        parsed.text = QStringLiteral("No command given; see --help.");
        return parsed;
    }
    // "set A=1 B=2" gives the command "set" and the arguments "A=1" and "B=2"; how many a command
    // takes is its own check.
    options.command = positional.takeFirst();
    options.arguments = positional;
    if (!cliCommands().contains(options.command)) {
        parsed.result = cliParseResult::outcome::badArguments;
        parsed.text = QStringLiteral("Unknown command \"") + options.command + QStringLiteral("\"; see --help.") +
                      didYouMean(nearestNames(options.command, cliCommands()));
    }
    // No line here sets the outcome for a good command: result keeps the value cliParseResult
    // starts with, which runCli() has to see as run.
    return parsed;
}
