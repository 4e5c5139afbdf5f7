#include "app/startup.h"

#include "app/drvTuner.h"
#include "app/fontsAhead.h"
#include "app/messageBox.h"
#include "machine/administrator.h"
#include "machine/startupTarget.h"
#include "model/userDialog.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTimer>

#include <cstring>

namespace {
const char computerNamePrefix[] = "-computerName:";
// sizeof counts the closing zero, hence the minus one: 15 bytes give 14 characters.
constexpr size_t computerNamePrefixLength = sizeof(computerNamePrefix) - 1;

QString programDirectory()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
}
}  // namespace

const char* remoteNameArgument(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i) {
        const char* argument = argv[i];
        // Longer than the prefix, not equal to it: "-computerName:" alone names nothing and the
        // search goes on, while "-computerName:pc7" yields "pc7".
        if (std::strlen(argument) > computerNamePrefixLength &&
            std::strncmp(argument, computerNamePrefix, computerNamePrefixLength) == 0)
            return argument + computerNamePrefixLength;
    }
    return nullptr;
}

bool oesArgument(int argc, char** argv) { return argc == 2 && std::strcmp(argv[1], "--oes") == 0; }

QString panelTitle(const char* remoteName, bool oesTarget)
{
    const QString word = oesTarget ? QStringLiteral("desTuner") : QStringLiteral("drvTuner");
    const QString computer = remoteName ? QString::fromLocal8Bit(remoteName) : QCoreApplication::translate("panelTitle", "local");
    return word + QStringLiteral(" [") + computer + QStringLiteral("]");
}

int runPanel(int argc, char** argv, descriptionAhead* readAhead, fontsAhead* fonts)
{
    // Every notice and question of the panel, for the whole run.
    static messageBoxDialog boxes;
    setUserDialog(&boxes);
    // Filled on the fonts' thread while the panel starts; the panel waits for it before its first
    // text, and the database is done with before the application object goes, however this ends.
    if (fonts)
        fonts->fillDatabase();
    const auto fontsDone = qScopeGuard([fonts] {
        if (fonts)
            fonts->wait();
    });
    if (!isAdministrator()) {
        if (fonts)
            fonts->wait();
        showMessage(QCoreApplication::translate("runPanel", "Please run application as an administrator."));
        return 0;
    }
    panelStart start;
    start.machine = startupMachineTarget(remoteNameArgument(argc, argv));
    start.programFolder = programDirectory();
    start.oesForThisRun = oesArgument(argc, argv);
    start.readAhead = readAhead;
    start.fonts = fonts;
    drvTuner panel(start);
    panel.setWindowFlags(Qt::Window);
    panel.show();
    panel.setWindowTitle(panelTitle(start.machine.computerName(), panel.isOesTarget()));
    // Once now and once the window manager has framed the window: the frame counts too.
    panel.keepWholeOnScreen();
    QTimer::singleShot(250, &panel, &drvTuner::keepWholeOnScreen);
    return QApplication::exec();
}
