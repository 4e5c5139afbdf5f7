/*
 * Checks the arguments, opens the description into a session, makes the target folder and has the
 * source generator write there. The generator takes no folder from this code: it writes below the
 * process's current folder, which is switched for the call and put back afterwards. Each failure
 * writes its reason to `err` and returns at once, so the steps after it do not run.
 */
#include "cli/generateCommand.h"

#include "cli/cliOptions.h"
#include "cli/cliSession.h"
#include "cli/exitCode.h"
#include "codegen/sourceGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {
// Makes `folder` the current one while it lives; the generator writes below the current folder.
class currentFolder {
public:
    explicit currentFolder(const QString& folder) : previous(QDir::currentPath()) { changed = QDir::setCurrent(folder); }
    // Runs on every way out of the scope, so a failed generation also leaves the process in the
    // folder it started in.
    ~currentFolder() { QDir::setCurrent(previous); }
    currentFolder(const currentFolder&) = delete;
    currentFolder& operator=(const currentFolder&) = delete;
    bool isChanged() const { return changed; }

private:
    QString previous;
    bool changed = false;
};
}  // namespace

int runGenerateCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    if (options.arguments.size() > 1) {
        err << QCoreApplication::translate("drvTunerCli", "generate takes at most one folder.") << '\n';
        return exitCode::badInput;
    }
    cliSession session;
    if (const int code = openDescription(options, err, session); code != exitCode::done)
        return code;
    // Made absolute while the starting folder is still current, so the messages below name the
    // same place after the switch.
    const QString folder = QDir(options.arguments.value(0, QStringLiteral("."))).absolutePath();
    // Comes after the description is opened but before mkpath, so a dry run still reports a bad
    // description and creates no folder.
    if (options.dryRun) {
        out << QCoreApplication::translate("drvTunerCli", "Would write %1.h and .cpp into %2/KelpSrc.")
                   .arg(session.context.sourceBaseName(), folder)
            << '\n';
        return exitCode::done;
    }
    // A folder that is not there yet is created, with its parents.
    if (!QDir().mkpath(folder)) {
        err << QCoreApplication::translate("drvTunerCli", "Cannot create the folder %1.").arg(folder) << '\n';
        return exitCode::writeFailed;
    }
    const currentFolder inFolder(folder);
    if (!inFolder.isChanged()) {
        err << QCoreApplication::translate("drvTunerCli", "The folder %1 does not exist.").arg(folder) << '\n';
        return exitCode::badInput;
    }
    if (!generateSourceFiles(session.description(), session.context)) {
        err << QCoreApplication::translate("drvTunerCli", "Cannot write %1.h and .cpp whole into %2/KelpSrc.")
                   .arg(session.context.sourceBaseName(), folder)
            << '\n';
        return exitCode::writeFailed;
    }
    out << QCoreApplication::translate("drvTunerCli", "Wrote %1.h and .cpp into %2/KelpSrc.")
               .arg(session.context.sourceBaseName(), folder)
        << '\n';
    return exitCode::done;
}
