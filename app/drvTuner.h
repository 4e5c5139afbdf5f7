#pragma once

#include "app/panelStart.h"
#include "editors/saveFlagHolder.h"
#include "export/fileStatus.h"
#include "model/targetContext.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class QMenuBar;
class pageTabWidget;
class QAction;
class QVBoxLayout;
class descriptionAhead;
class panelPages;
class searchBar;
class settingsUndo;
class settingsCore;
class tab;
class viewState;
struct storeChangesFound;

// The panel's only window: the adapter row, one tab page per described page, and the menus.
class drvTuner : public QDialog, public saveFlagHolder {
    Q_OBJECT

public:
    explicit drvTuner(const panelStart& start, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~drvTuner() override;

    // The target (OpenGL ES when true), decided on the first call.
    bool isOesTarget();
    // The folder in which the configuration file is read and written, ending with a separator.
    QString configDirectory() const;

    bool hasUnsavedChanges() const { return saveFlag; }
    // Every page, built or not; the current page is built at loading, every other one when it is
    // first shown (pageBuilt), or by buildPage.
    const QList<tab*>& pages() const;
    void buildPage(int index);
    QComboBox* adapterCombo() const { return deviceCombo; }
    // The registry key of each adapter, in combo-box order.
    const QStringList& adapterKeys() const { return adapterNames; }
    // How the user knows adapter `index`: the driver's description of it, else its key.
    QString adapterDescription(int index) const;
    pageTabWidget* pageWidget() const { return tabWidget; }
    QAction* saveConfAction() const { return saveAction; }
    QMenuBar* panelMenuBar() const { return menuBar; }
    // The loaded description and its settings' values; null before loading.
    settingsCore* settings() const { return core.get(); }
    // The target's file names, the program folder and the adapter selected now.
    targetContext context() const;
    // The marks, tool tips and search filter; applyViewState brings a built page to them.
    viewState* view() const { return viewOfSettings; }
    searchBar* search() const { return searchRow; }
    // The line at the right of the menu bar that tells what the last save did.
    QLabel* saveStatus() const { return saveStatusLine; }
    // Undo and redo of the values' changes since loading, the last save or an adapter switch.
    settingsUndo* undoSteps() const { return undo; }

public slots:
    bool createSourceFiles();
    fileStatus writeConfigFile();
    void setDefault();
    void setDefaultForTab();
    void setTarget(bool oes);
    void setSaveFlag(bool val) override;
    // Opens the list of what "&Save Conf File" would write now.
    void showPendingChanges();
    // Asks for a page by name, with completion, and shows it.
    void goToPage();
    // Opens the history of saves kept beside the configuration file.
    void showHistory();
    // Moves and shrinks the shown window, frame and all, onto its screen's available area.
    void keepWholeOnScreen();

protected:
    // Escape, the close button and "E&xit" all end here: unsaved edits are saved or discarded
    // first, or the window stays open.
    void done(int result) override;

signals:
    // The widgets of page `index` have just been built. The current page is built during the
    // construction, before anyone can connect: tab::isBuilt tells.
    void pageBuilt(int index);

private:
    void assignFileNames();
    // The file that keeps the target chosen with File > OES.
    QString propertyFileName() const;
    bool fillAdapterList();
    // Takes the description from `ahead` when it read the file loading finds.
    void loadDescription(descriptionAhead* ahead);
    void createMenus();
    // The marks, tool tips, search row and adapter switch, on the loaded settings.
    void createViewState();
    void setSaveFlagAndAction(bool val);
    // After an adapter switch's question: a new undo stack when the values were read anew.
    void adapterSwitchDone(int index);
    QString selectedAdapterKey() const;
    // True when nothing is pending or the user saved (successfully) or discarded it; false keeps
    // the panel as it is. `text` says what would happen to the edits.
    bool unsavedEditsSettled(const QString& text);
    void showSaveOutcome(int changedSettings, bool failed);
    // `textWithTime`, its %1 the time now, in the line under the pages.
    void showInStatusLine(const QString& textWithTime);
    // The save-conflict question, naming what another program changed.
    QString changedSinceLoadQuestion(const storeChangesFound& changes) const;
    // Reload, answered to it: the stored values read again, the user's other changes kept.
    void reloadStored();
    // Tells at start when the remote computer's adapters or Windows folder cannot be reached.
    void reportUnreachableComputer(bool adaptersFound);

    std::unique_ptr<settingsCore> core;
    targetFiles files = openGLFiles();
    // The computer, store and lock wait, and the program's folder, as the program's start gave them.
    machineTarget machine;
    QString programFolder;
    QComboBox* deviceCombo = nullptr;
    QStringList adapterNames;
    QStringList adapterDescriptions;
    int primaryAdapterIndex = 0;
    pageTabWidget* tabWidget = nullptr;
    std::unique_ptr<panelPages> pageSet;
    QMenuBar* menuBar = nullptr;
    int windowWidth = 600;
    int windowHeight = 600;
    int windowX = 200;
    int windowY = 200;
    bool saveFlag = false;
    QAction* saveAction = nullptr;
    viewState* viewOfSettings = nullptr;
    searchBar* searchRow = nullptr;
    QLabel* saveStatusLine = nullptr;
    settingsUndo* undo = nullptr;
    bool oesTarget = false;
    bool oesFromCommandLine = false;
    bool targetDecided = false;
};
