#pragma once

#include <QJsonObject>
#include <QString>

class QTextStream;
struct cliOptions;
struct cliSession;

// Saves the session's settings as the panel's save does, or with --dry-run only tells what the
// save would write. Tells the outcome on `out` (or into `report` with --json) and failures on
// `err`. Returns done, or writeFailed naming what was and was not written.
int saveSession(cliSession& session, const cliOptions& options, QTextStream& out, QTextStream& err,
                QJsonObject& report);

// The administrator test before a write: notAdministrator (and the reason on `err`) when it fails
// and the command is not a dry run; done otherwise.
int checkWriteRights(const cliOptions& options, QTextStream& err);

// The line a save prints: the registry values and file elements written, leaving out a part of none.
QString savedLine(qsizetype registryCount, const QString& adapterKey, qsizetype fileCount, const QString& configPath);
