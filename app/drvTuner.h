#pragma once

#include "editors/saveFlagHolder.h"
#include "export/fileStatus.h"
#include "model/targetContext.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QMenuBar;
class QTabWidget;
class QAction;
class QVBoxLayout;
class settingsCore;
class tab;

// The panel's only window: the adapter row, one tab page per described page, and the menus.
class drvTuner : public QDialog, public saveFlagHolder {
    Q_OBJECT

public:
    explicit drvTuner(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~drvTuner() override;

    // The target (OpenGL ES when true), decided on the first call.
    bool isOesTarget();
    // The folder in which the configuration file is read and written, ending with a separator.
    QString configDirectory() const;

    bool hasUnsavedChanges() const { return saveFlag; }
    const QList<tab*>& pages() const { return tabs; }
    QComboBox* adapterCombo() const { return deviceCombo; }
    QTabWidget* pageWidget() const { return tabWidget; }
    QAction* saveConfAction() const { return saveAction; }
    QMenuBar* panelMenuBar() const { return menuBar; }
    // The loaded description and its settings' values; null before loading.
    settingsCore* settings() const { return core.get(); }
    // The target's file names, the program folder and the adapter selected now.
    targetContext context() const;

public slots:
    bool createSourceFiles();
    fileStatus writeConfigFile();
    void setDefault();
    void setDefaultForTab();
    void setTarget(bool oes);
    void setSaveFlag(bool val) override;

private:
    void assignFileNames();
    bool fillAdapterList();
    void loadDescription();
    void createMenus();
    void setSaveFlagAndAction(bool val);
    QString selectedAdapterKey() const;

    std::unique_ptr<settingsCore> core;
    targetFiles files = openGLFiles();
    // The computer, store and lock wait the process was started for, taken once.
    machineTarget machine;
    QComboBox* deviceCombo = nullptr;
    QStringList adapterNames;
    int primaryAdapterIndex = 0;
    QTabWidget* tabWidget = nullptr;
    QList<tab*> tabs;
    QMenuBar* menuBar = nullptr;
    int windowWidth = 600;
    int windowHeight = 600;
    int windowX = 200;
    int windowY = 200;
    bool saveFlag = false;
    QAction* saveAction = nullptr;
    bool oesTarget = false;
    bool oesFromCommandLine = false;
    bool targetDecided = false;
};
