/*
 * Chains the start steps and stops at the first that fails. Rights are checked before openSession,
 * so a refused save loads nothing; the page comes last because settingsOfPage needs the loaded
 * description.
 */
#include "cli/commandStart.h"

#include "cli/cliOptions.h"
#include "cli/cliSession.h"
#include "cli/exitCode.h"
#include "cli/pageChoice.h"
#include "cli/sessionSave.h"

int openCommandSession(const cliOptions& options, sessionUse use, QTextStream& err, cliSession& session,
                       QList<int>* pageSettings)
{
    if (use == sessionUse::saves) {
        if (const int code = checkWriteRights(options, err); code != exitCode::done)
            return code;
    }
    if (const int code = openSession(options, err, session); code != exitCode::done)
        return code;
    if (pageSettings && !settingsOfPage(session.description(), options.page, *pageSettings, err))
        return exitCode::badInput;
    return exitCode::done;
}
