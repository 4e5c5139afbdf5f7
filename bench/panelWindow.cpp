/*
 * Brings up the benchmark's windows and clears up after them. enterRunFolders has to run before
 * openPanel, which takes its program folder from the current folder.
 */
#include "panelWindow.h"

#include "benchPaths.h"
#include "floorPanel.h"
#include "workload.h"

#include "app/drvTuner.h"
#include "app/panelStart.h"
#include "machine/startupTarget.h"
#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>

namespace {
void showAsProgramDoes(QDialog& window, bool oesTarget)
{
    // Comes before show(), because changing the flags of a visible widget hides it.
    window.setWindowFlags(Qt::Window);
    window.show();
    window.setWindowTitle(panelTitle(nullptr, oesTarget));
    QCoreApplication::processEvents();
}
}  // namespace

void enterRunFolders(const benchPaths& paths)
{
    qputenv("DRVTUNER_ROOT", QFile::encodeName(paths.storeRoot));
    QDir::setCurrent(paths.workFolder);
}

std::unique_ptr<drvTuner> openPanel()
{
    // Run from the work folder, as enterRunFolders left it.
    panelStart start;
    start.machine = startupMachineTarget(nullptr);
    // currentPath() normally has no slash at its end, so one is added.
    start.programFolder = QDir::currentPath() + QLatin1Char('/');
    auto panel = std::make_unique<drvTuner>(start);
    showAsProgramDoes(*panel, panel->isOesTarget());
    return panel;
}

std::unique_ptr<floorPanel> openFloor(const benchPaths& paths, bool everyPage)
{
    auto floor = std::make_unique<floorPanel>(paths, workload::adapterKey, everyPage);
    showAsProgramDoes(*floor, false);
    return floor;
}

void settleAfterClose()
{
    // processEvents() alone does not deliver deferred deletions outside a running event loop, so
    // they are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
