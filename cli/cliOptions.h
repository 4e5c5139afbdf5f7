#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, as parsed from the arguments.
struct cliOptions {
    QString command;         // "check", "list", ...; empty when none was given
    QStringList arguments;   // the command's own arguments, in order
    bool json = false;
    bool dryRun = false;
    bool oes = false;
    bool modified = false;   // list --modified
    bool strict = false;     // apply --strict
    bool force = false;      // set, apply, defaults: save over another program's change since loading
    QStringList computers;   // --computer and -computerName:, in order; empty for the local computer
    QString computersFile;   // --computers LISTFILE
    QString adapter;         // --adapter N|TEXT; empty for the primary adapter
    QString description;     // --description FILE; empty for the panel's search order
    QString page;            // --page NAME
    QString regFile;         // export --reg FILE
    QString format;          // --format tsv|table|json; empty: table on a terminal, else tsv
    bool outToTerminal = false;  // standard output is a terminal (set by the program, not an argument)
};

// The outcome of parsing: options to run, a text to print (help, version), or an argument error.
struct cliParseResult {
    enum class outcome { run, help, version, badArguments };

    outcome result = outcome::run;
    cliOptions options;
    QString text;  // the help or version text, or the error message
};

// Parses `arguments` (the program path first). "-computerName:NAME" is taken as the panel takes it,
// a prefix of exactly that spelling followed by at least one character, and counts as --computer NAME.
cliParseResult parseCliArguments(const QStringList& arguments);

// The commands the program knows, in the order the help lists them.
const QStringList& cliCommands();

// The values --format takes.
const QStringList& outputFormats();
