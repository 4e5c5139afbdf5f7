#pragma once

class QTextStream;
struct cliOptions;
struct cliSession;
struct profile;

// `set NAME=VALUE...`: checks every value first, then changes and saves them; one bad value and
// nothing is written.
int runSetCommand(const cliOptions& options, QTextStream& out, QTextStream& err);

// `defaults [--page NAME]`: restores the description's defaults of every page or one, and saves.
int runDefaultsCommand(const cliOptions& options, QTextStream& out, QTextStream& err);

// `apply [--strict] FILE` on one computer: checks every entry of the profile, then changes and saves.
int runApplyCommand(const cliOptions& options, QTextStream& out, QTextStream& err);

// Applies `content` to the session's computer as `apply` does: every entry checked, then changed
// and saved (or shown with --dry-run). Used by `apply` and by `history restore`.
int applyProfileToSession(cliSession& session, const cliOptions& options, const profile& content, QTextStream& out,
                          QTextStream& err);

// `diff FILE`: what applying the profile would change, setting by setting.
int runDiffCommand(const cliOptions& options, QTextStream& out, QTextStream& err);
