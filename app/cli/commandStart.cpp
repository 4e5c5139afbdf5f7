/*
 * Does the steps commands share before their own work, write rights, session and page, and stops
 * with the exit code of the first that fails.
 */
#include "app/cli/commandStart.h"

#include "app/cli/cliOptions.h"
#include "app/cli/cliSession.h"
#include "app/cli/exitCode.h"
#include "app/cli/pageChoice.h"
#include "app/cli/sessionSave.h"

int openCommandSession(const cliOptions& options, sessionUse use, QTextStream& err, cliSession& session,
                       QList<int>* pageSettings)
{
    if (use == sessionUse::saves) {
        if (const int code = checkWriteRights(options, err); code != exitCode::done)
            return code;
    }
    if (const int code = openSession(options, err, session); code != exitCode::done)
        return code;
    // A command without a page filter passes null, and options.page is then not looked at.
    if (pageSettings && !settingsOfPage(session.description(), options.page, *pageSettings, err))
        return exitCode::badInput;
    return exitCode::done;
}
