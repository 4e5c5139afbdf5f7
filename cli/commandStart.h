#pragma once

#include <QList>

class QTextStream;
struct cliOptions;
struct cliSession;

// Whether a command only reads its computer's settings or also saves them.
enum class sessionUse { reads, saves };

// The start every command on one computer makes: for one that saves, the administrator's rights
// (checkWriteRights); then the session (openSession); and with `pageSettings`, the settings of the
// page --page names, or of every page without it (settingsOfPage). Returns an exit code: the
// command goes on only with done.
int openCommandSession(const cliOptions& options, sessionUse use, QTextStream& err, cliSession& session,
                       QList<int>* pageSettings = nullptr);
