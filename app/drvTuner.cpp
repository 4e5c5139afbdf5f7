/*
 * Builds the panel window on the settings of one machine target and carries edits through to a
 * save. Construction picks the adapter and the target's file names, loads the settings into core,
 * then attaches pages, search marks, undo and menus to it, in that order. Edits raise saveFlag,
 * which enables the save entry and decides whether closing or switching the target must ask first.
 * A completed save and a reload both record the stored values in the view state and restart undo,
 * so that marks, flag and undo steps agree.
 */
#include "app/drvTuner.h"

#include "model/fileRefusal.h"
#include "app/adapterSwitch.h"
#include "app/fontsAhead.h"
#include "pages/pageTabWidget.h"
#include "app/pendingChangesDialog.h"
#include "app/propertyFile.h"
#include "app/historyWindow.h"
#include "app/searchBar.h"
#include "app/settingsUndo.h"
#include "app/viewState.h"
#include "app/screenFit.h"
#include "app/goToPageDialog.h"
#include "app/matchCursor.h"
#include "app/unreachableComputer.h"
#include "codegen/sourceGenerator.h"
#include "export/configWriter.h"
#include "export/pendingChanges.h"
#include "export/recordedSave.h"
#include "export/storeChanges.h"
#include "machine/adapters.h"
#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "machine/windowsDirectory.h"
#include "model/settingsCore.h"
#include "model/settingsLoader.h"
#include "model/userDialog.h"
#include "pages/panelPages.h"
#include "pages/tab.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// How many changed places the save-conflict question lists before it counts the rest.
constexpr int listedPlaces = 12;
}  // namespace

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// arguments.
QString drvTuner::propertyFileName() const { return ::propertyFileName(machine, programFolder); }

// The steps depend on each other: context() needs the adapter list and the file names before
// loading, createViewState needs core, the tab widget, the combo box and the search row, and
// createMenus needs the undo object that createViewState makes.
drvTuner::drvTuner(const panelStart& start, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), machine(start.machine), programFolder(start.programFolder),
      oesFromCommandLine(start.oesForThisRun)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("drvTunerClass"));
    resize(600, 400);
    setWindowTitle(QCoreApplication::translate("drvTunerClass", "drvTuner"));

    auto* mainLayout = new QVBoxLayout;
    // On failure the combo box still holds one disabled entry, so the rest of the construction
    // runs the same way; the result only feeds the notice at the end.
    const bool adaptersFound = fillAdapterList();

    auto* deviceLabel = new QLabel(tr("&Device:"));
    deviceLabel->setBuddy(deviceCombo);
    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(deviceLabel);
    deviceRow->insertSpacing(1, 20);
    deviceRow->addWidget(deviceCombo, 10, Qt::AlignLeft);

    assignFileNames();
    if (start.fonts)
        start.fonts->wait();
    // Made before loading, while the description may still be parsed on the thread that reads it
    // ahead; the menu bar finds its extension button's icon in the style, the costly part of it.
    searchRow = new searchBar;
    menuBar = new QMenuBar;
    loadDescription(start.readAhead);
    createViewState();

    mainLayout->addLayout(deviceRow);
    mainLayout->addWidget(searchRow);
    mainLayout->addWidget(tabWidget);
    // What the last save or reload did, under the pages; hidden until then, so that it takes no room.
    saveStatusLine = new QLabel;
    saveStatusLine->setObjectName(QStringLiteral("saveStatus"));
    saveStatusLine->setWordWrap(true);
    saveStatusLine->hide();
    mainLayout->addWidget(saveStatusLine);
    setLayout(mainLayout);

    createMenus();
    mainLayout->setMenuBar(menuBar);
    // The description's geometry, kept within the screen: a huge size would take the memory of a
    // window of that size.
    const QScreen* panelScreen = screen();
    // Replaces the provisional size set above. Without a screen to measure against, the
    // description's numbers are used as they are.
    setGeometry(panelScreen ? keptOnScreen(windowX, windowY, windowWidth, windowHeight, panelScreen->availableGeometry())
                            : QRect(windowX, windowY, windowWidth, windowHeight));
    // Loading settled saveFlag before the action existed, so the action takes over its state here.
    if (saveAction)
        saveAction->setEnabled(saveFlag);
    reportUnreachableComputer(adaptersFound);
}

// The pages and their widgets were made on *core, so they go while core is still alive. Left to
// the base class, the tab widget would be deleted as a child only after the members, core
// included, are gone.
drvTuner::~drvTuner()
{
    pageSet.reset();
    delete tabWidget;
    tabWidget = nullptr;
}

// Valid only once loadDescription has made pageSet; there is no null check.
const QList<tab*>& drvTuner::pages() const { return pageSet->pages(); }

void drvTuner::buildPage(int index) { pageSet->buildPage(index); }

// Call after createViewState, since undo adds its own entries here. The menus get the panel as
// parent because QMenuBar::addMenu does not take ownership of a menu handed to it.
void drvTuner::createMenus()
{
    auto* fileMenu = new QMenu(tr("&File"), this);
    // A target given on the command line holds for the whole run, so no entry to switch it is
    // offered.
    if (!oesFromCommandLine) {
        QAction* oesAction = fileMenu->addAction(QStringLiteral("OES"));
        oesAction->setCheckable(true);
        // The state is set before connecting, so that only the user's change switches the target.
        oesAction->setChecked(isOesTarget());
        connect(oesAction, &QAction::toggled, this, &drvTuner::setTarget);
    }
    QAction* historyAction = fileMenu->addAction(tr("&History..."));
    connect(historyAction, &QAction::triggered, this, &drvTuner::showHistory);
    QAction* exitAction = fileMenu->addAction(tr("E&xit"));
    connect(exitAction, &QAction::triggered, this, &QDialog::accept);
    menuBar->addMenu(fileMenu);

    auto* toolsMenu = new QMenu(tr("&Tools"), this);
    QAction* sourceAction = toolsMenu->addAction(tr("&Create Kelp Source"));
    sourceAction->setEnabled(false);
    connect(sourceAction, &QAction::triggered, this, &drvTuner::createSourceFiles);
    saveAction = toolsMenu->addAction(tr("&Save Conf File"));
    connect(saveAction, &QAction::triggered, this, &drvTuner::writeConfigFile);
    QAction* defaultAllAction = toolsMenu->addAction(tr("Set &Default All"));
    connect(defaultAllAction, &QAction::triggered, this, &drvTuner::setDefault);
    QAction* defaultTabAction = toolsMenu->addAction(tr("Set Default for &Tab"));
    connect(defaultTabAction, &QAction::triggered, this, &drvTuner::setDefaultForTab);
    QAction* pendingAction = toolsMenu->addAction(tr("&Pending Changes..."));
    connect(pendingAction, &QAction::triggered, this, &drvTuner::showPendingChanges);
    QAction* goToPageAction = toolsMenu->addAction(tr("&Go to Page..."));
    goToPageAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    addAction(goToPageAction);
    connect(goToPageAction, &QAction::triggered, this, &drvTuner::goToPage);
    saveAction->setShortcut(QKeySequence::Save);
    addAction(saveAction);
    toolsMenu->addSeparator();
    undo->addActions(toolsMenu, this);
    menuBar->addMenu(toolsMenu);
}

// Sets the flag both ways, unlike setSaveFlag. The action is still null while the description
// loads, hence the check.
void drvTuner::setSaveFlagAndAction(bool val)
{
    saveFlag = val;
    if (saveAction)
        saveAction->setEnabled(val);
}

void drvTuner::setSaveFlag(bool val)
{
    // Only ever raises the flag; loading and saving clear it themselves.
    if (val)
        setSaveFlagAndAction(true);
}

// Raises the flag even if every value already was its default; setDefaultForTab raises it only
// when restoreDefaults reports a change.
void drvTuner::setDefault()
{
    undo->asOneStep(tr("Set Default All"), [this] { core->values().restoreDefaults(core->allSettings()); }, true);
    setSaveFlagAndAction(true);
}

void drvTuner::setDefaultForTab()
{
    // No tab widget or no current tab gives -1 and ends here. The same index is used for the tab
    // and for the description's page, so both must stay in the same order.
    const int index = tabWidget ? tabWidget->currentIndex() : -1;
    if (index < 0 || index >= pages().size())
        return;
    // A setting whose value changes is something to save, shown or not.
    bool changed = false;
    const pageDescription& page = core->description().pages.at(std::size_t(index));
    // The lambda holds references to locals, and changed is read right after the call, so
    // asOneStep has to run it before returning.
    undo->asOneStep(tr("Set Default for Tab %1").arg(withoutMnemonic(page.name)),
                    [this, &page, &changed] { changed = core->values().restoreDefaults(page.settings); });
    if (changed)
        setSaveFlag(true);
}

// Before loading there is no core to ask, so the machine's Windows directory stands in.
QString drvTuner::configDirectory() const
{
    return core ? core->configDirectory(machine) : windowsDirectory(machine);
}

// Made afresh on each call, so that loading, saving and reloading use the adapter selected at that
// moment. Keeping a copy across an adapter switch would keep the old key.
targetContext drvTuner::context() const
{
    targetContext current;
    current.files = files;
    current.programFolder = programFolder;
    current.adapterKey = selectedAdapterKey();
    current.machine = machine;
    return current;
}

// Empty when there is no combo box or no current entry, or when the index lies outside the key
// list.
QString drvTuner::selectedAdapterKey() const
{
    const int index = deviceCombo ? deviceCombo->currentIndex() : -1;
    return index >= 0 && index < adapterNames.size() ? adapterNames.at(index) : QString();
}

// core comes first because the pages are built on it, and the preferences replace the default
// geometry before the constructor applies it. The signal is connected before the first buildPage,
// so that page is announced like the later ones.
void drvTuner::loadDescription(descriptionAhead* ahead)
{
    tabWidget = new pageTabWidget;
    tabWidget->setElideMode(Qt::ElideRight);
    core = loadSettings(context(), ahead);
    const panelPreferences& preferences = core->description().preferences;
    windowWidth = preferences.width;
    windowHeight = preferences.height;
    windowX = preferences.x;
    windowY = preferences.y;

    pageSet = std::make_unique<panelPages>(*core, tabWidget, this);
    connect(pageSet.get(), &panelPages::pageBuilt, this, &drvTuner::pageBuilt);
    // Only the page shown first is built now, every other one when it is first shown.
    pageSet->buildPage(tabWidget->currentIndex());
    // Values applied while loading are what is stored, not unsaved changes.
    setSaveFlagAndAction(false);
}

// Lists at most listedPlaces entries, then counts the rest: 15 changed places give 12 bulleted
// lines and "and 3 more", while exactly 12 give no extra line.
QString drvTuner::changedSinceLoadQuestion(const storeChangesFound& changes) const
{
    const QStringList places = changedPlaces(*core, changes, configDirectory() + files.configFileName);
    QStringList lines;
    for (qsizetype place = 0; place < places.size() && place < listedPlaces; ++place)
        lines.append(QStringLiteral("\u2022 ") + places.at(place));
    if (places.size() > listedPlaces)
        lines.append(tr("and %n more", nullptr, int(places.size() - listedPlaces)));
    return tr("These were changed by another program since the panel read them:\n%1\n\nOverwrite them with the "
              "values shown here? Reload shows the stored values and keeps your changes to everything else. "
              "Cancel saves nothing and keeps your changes.")
        .arg(lines.join(QLatin1Char('\n')));
}

// Recording is paused while values are read again, so that the reload itself does not become an
// undo step.
void drvTuner::reloadStored()
{
    undo->pauseRecording(true);
    const storedValuesReload reload = reloadStoredValues(*core, context());
    undo->pauseRecording(false);
    viewOfSettings->recordLoaded(reload.readAnew);
    // Worked out anew rather than cleared: the user's changes to other settings survive a reload
    // and still need saving.
    setSaveFlagAndAction(!pendingChanges(*core, QString(), QString()).isEmpty());
    // Steps recorded before would put back values read before.
    undo->restart(saveFlag);
    // tr() fills in %n at once but leaves %1, which showInStatusLine replaces with the time.
    showInStatusLine(reload.editsReplaced.isEmpty()
                         ? tr("Reloaded the stored values at %1; nothing was saved.")
                         : tr("Reloaded the stored values at %1; nothing was saved. %n of your changes gave way to another "
                              "program's values.", nullptr, int(reload.editsReplaced.size())));
}

// Returns fileOk only when everything was saved. Cancel and reload both give saveCancelled, so a
// caller about to close the panel keeps it open. The flag is cleared at the start, so each way out
// that leaves edits unsaved must set it again: cancel and failure raise it, reload recomputes it.
fileStatus drvTuner::writeConfigFile()
{
    setSaveFlagAndAction(false);
    // Another panel or the driver's tools may have saved since loading: overwrite only when the user says so.
    const storeChangesFound changedBehind = changedSinceLoad(*core, context());
    if (changedBehind.any()) {
        switch (askOverwriteReloadOrCancel(changedSinceLoadQuestion(changedBehind))) {
        case userDialog::conflictAnswer::overwrite:
            break;
        case userDialog::conflictAnswer::reload:
            reloadStored();
            return saveCancelled;
        case userDialog::conflictAnswer::cancel:
            setSaveFlagAndAction(true);
            return saveCancelled;
        }
    }
    // Counted before saving, while the edits still differ from what is stored; the status line
    // needs the number afterwards.
    const qsizetype changed = pendingChanges(*core, QString(), QString()).size();
    // The adapter selected now, which may differ from the one the values were read under.
    const recordedSave saved = saveWithHistory(*core, context(), QStringLiteral("drvTuner"));
    const saveResult& result = saved.result;
    // Done after a failed save too: what did get written counts as stored, and only the rest stays
    // marked.
    viewOfSettings->recordLoaded(result.nowStored);
    showSaveOutcome(int(changed), result.failed());
    if (!result.failed()) {
        // What was saved is in the history; undo starts anew from it.
        undo->restart(false);
        // A problem with the history is told to the user but does not turn the save into a
        // failure.
        if (!saved.historyProblem.isEmpty())
            showMessage(saved.historyMessage());
        return fileOk;
    }
    // Keeps the save entry enabled, so the user can try again, and keeps closing from passing
    // without a question.
    setSaveFlagAndAction(true);
    showMessage(result.message(core->description()));
    return result.status;
}

// Failure wins over the count. One setting has its own text because %n without a loaded
// translation only inserts the number and would read "Saved 1 settings".
void drvTuner::showSaveOutcome(int changedSettings, bool failed)
{
    if (failed)
        showInStatusLine(tr("The save at %1 did not write everything; the settings not saved are still marked."));
    else if (changedSettings == 0)
        showInStatusLine(tr("Saved at %1; every value was already stored."));
    else if (changedSettings == 1)
        showInStatusLine(tr("Saved 1 setting at %1."));
    else
        showInStatusLine(tr("Saved %n settings at %1.", nullptr, changedSettings));
}

void drvTuner::showInStatusLine(const QString& textWithTime)
{
    saveStatusLine->setText(textWithTime.arg(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat)));
    saveStatusLine->show();
}

// Saving settles the edits only if it returns fileOk; cancelling at the conflict question
// therefore also keeps the panel. Discard changes neither values nor flag, so a caller that then
// fails to go on still has the edits.
bool drvTuner::unsavedEditsSettled(const QString& text)
{
    if (!saveFlag || !core)
        return true;
    switch (askSaveDiscardOrStay(text)) {
    case userDialog::choice::save:
        return writeConfigFile() == fileOk;
    case userDialog::choice::discard:
        return true;
    case userDialog::choice::stay:
        break;
    }
    return false;
}

// Returning without calling QDialog::done is what keeps the window open.
void drvTuner::done(int result)
{
    if (!unsavedEditsSettled(tr("Some settings have changes that are not saved. Save them before closing, discard "
                                "them, or cancel and keep working?")))
        return;
    QDialog::done(result);
}

void drvTuner::reportUnreachableComputer(bool adaptersFound)
{
    // The timer fires only once the event loop runs. The text is captured by value because this
    // function has returned by then, and with this as context nothing fires after the panel is
    // gone.
    const QString notice = unreachableComputerNotice(machine, adaptersFound, configDirectory());
    // Told once the window is up, over what it shows instead.
    if (!notice.isEmpty())
        QTimer::singleShot(0, this, [notice] { showMessage(notice); });
}

void drvTuner::keepWholeOnScreen()
{
    const QScreen* panelScreen = screen();
    if (!panelScreen)
        return;
    const QRect window = geometry();
    const QRect framed = frameGeometry();
    // Frame thickness per side: a window at left 108 in a frame at left 100 gives 8. It is passed
    // separately because setGeometry takes the rectangle without the frame.
    const QMargins frame(window.left() - framed.left(), window.top() - framed.top(), framed.right() - window.right(),
                         framed.bottom() - window.bottom());
    const QRect kept = wholeOnScreen(window, frame, panelScreen->availableGeometry());
    if (kept != window)
        setGeometry(kept);
}

void drvTuner::goToPage()
{
    QStringList names;
    // Gathered in page order, since the chosen position is used directly as the tab index.
    for (const pageDescription& page : core->description().pages)
        names.append(page.name);
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
    auto* dialog = new goToPageDialog(names, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &goToPageDialog::pageChosen, this, [this](int page) { tabWidget->setCurrentIndex(page); });
    dialog->open();
}

void drvTuner::createViewState()
{
    viewOfSettings = new viewState(*core, tabWidget, pages(), files.configFileName, this);
    // A page built later, when first shown, takes the marks, tool tips and filter as it appears.
    connect(this, &drvTuner::pageBuilt, viewOfSettings, &viewState::applyViewState);
    searchRow->installFindShortcut(this);
    connect(searchRow, &searchBar::filterChanged, viewOfSettings, &viewState::setFilter);
    connect(viewOfSettings, &viewState::matchesChanged, searchRow, &searchBar::showMatches);
    auto* cursor = new matchCursor(*this, *viewOfSettings);
    // Connected after setFilter: Qt calls slots in the order they were connected, so the new
    // filter is applied before the cursor resets.
    connect(searchRow, &searchBar::filterChanged, cursor, &matchCursor::reset);
    connect(searchRow, &searchBar::nextMatchWanted, cursor, &matchCursor::showNext);
    connect(cursor, &matchCursor::matchShown, searchRow, &searchBar::showMatchPosition);
    undo = new settingsUndo(core->values(), this);
    // Undo can lead back to the saved state, so it needs the setter that also lowers the flag;
    // setSaveFlag would ignore false.
    connect(undo, &settingsUndo::saveFlagFollows, this, &drvTuner::setSaveFlagAndAction);
    // Values an adapter switch reads anew are no edit: recording pauses around its question and reading.
    connect(deviceCombo, &QComboBox::currentIndexChanged, undo, [this] { undo->pauseRecording(true); });
    // Must stay between the connections before and after it, because their order makes recording
    // pause before the switch and resume after it.
    new adapterSwitch(*this, *viewOfSettings);
    connect(deviceCombo, &QComboBox::currentIndexChanged, this, &drvTuner::adapterSwitchDone);
}

// Going from entry 0 to 2 and staying leaves the box at 0 while index is 2, so the undo steps are
// kept; after a real switch both are 2 and undo restarts.
void drvTuner::adapterSwitchDone(int index)
{
    undo->pauseRecording(false);
    // Staying on the adapter puts the box back; otherwise the values were read anew.
    if (deviceCombo->currentIndex() == index)
        undo->restart(saveFlag);
}

void drvTuner::showPendingChanges()
{
    const QString adapter = adapterDescription(deviceCombo->currentIndex());
    auto* dialog = new pendingChangesDialog(*core, adapter, files.configFileName, saveAction, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void drvTuner::showHistory()
{
    auto* window = new historyWindow(*this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

bool drvTuner::createSourceFiles() { return generateSourceFiles(core->description(), context()); }

// The command line wins over the property file. targetDecided is set before the file is read, so
// reading it and telling of a refusal happen at most once; later calls return the stored answer.
bool drvTuner::isOesTarget()
{
    if (targetDecided)
        return oesTarget;
    targetDecided = true;

    if (oesFromCommandLine) {
        oesTarget = true;
        return true;
    }
    const QString fileName = propertyFileName();
    const propertyFileRead read = readPropertyFile(machine, fileName);
    if (read.access != fileAccess::allowed)
        showMessage(tr("The property file %1 was not read. %2").arg(fileName, refusalReason(read.access)));
    oesTarget = read.oes;
    return oesTarget;
}

void drvTuner::assignFileNames()
{
    files = isOesTarget() ? openGLESFiles() : openGLFiles();
}

void drvTuner::setTarget(bool oes)
{
    // Null when the slot is called directly instead of by the menu entry's signal, hence the
    // checks below.
    auto* oesAction = qobject_cast<QAction*>(sender());
    // The switch ends the panel: unsaved edits are saved or discarded first, or the target stays.
    if (!unsavedEditsSettled(tr("Some settings have changes that are not saved. Save them before switching the "
                                "target (the panel then ends), discard them, or cancel and stay?"))) {
        if (oesAction) {
            // The entry has already flipped when this slot runs. Setting it back unblocked would
            // emit toggled and enter setTarget again.
            const QSignalBlocker blocker(oesAction);
            oesAction->setChecked(oesTarget);
        }
        return;
    }

    const bool written = writePropertyFile(machine, propertyFileName(), oes);
    if (!written) {
        // The target stays as it was, and so do the panel and its edits; the entry shows that again.
        showMessage(tr("Error: Cannot set target in .drvTunerProp!"));
        if (oesAction) {
            const QSignalBlocker blocker(oesAction);
            oesAction->setChecked(oesTarget);
        }
        return;
    }
    // Changed only after the file was written, because the paths above restore the entry from the
    // old value.
    oesTarget = oes;
    showMessage(tr("drvTuner target is changed to %1, the app will exit, please re-run it to load %1 configs.").arg(targetWord(oes)));
    // Ends the event loop without going through done(), so the question about unsaved edits is not
    // asked twice. This run keeps its loaded files; the new target takes effect at the next start.
    QCoreApplication::exit(0);
}
