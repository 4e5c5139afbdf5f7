#pragma once

#include "app/fileStatus.h"

#include <QDialog>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QDomAttr;
class QMenuBar;
class QTabWidget;
class QAction;
class QVBoxLayout;
class tab;

// The panel's only window: the adapter row, one tab page per described page, and the menus.
class drvTuner : public QDialog {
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

public slots:
    bool createSourceFiles();
    fileStatus writeConfigFile();
    void setDefault();
    void setDefaultForTab();
    void setTarget(bool oes);
    void setSaveFlag(bool val);

private:
    void assignFileNames();
    bool fillAdapterList();
    void loadDescription();
    // False when the file opened but is not well-formed; `document` keeps what was read before the error.
    bool loadDocument(const QString& fileName, QDomDocument& document);
    void readIntAttribute(const QDomAttr& attribute, int& target);
    void createMenus();
    void setSaveFlagAndAction(bool val);
    QString selectedAdapterKey() const;

    QDomDocument descriptionDoc;
    QDomDocument configDoc;
    // Name and text of each element of configDoc's "Private" that no setting consumed, in document
    // order: what every save of this description carries over.
    QList<std::pair<QString, QString>> unconsumedElements;
    QComboBox* deviceCombo = nullptr;
    QStringList adapterNames;
    QString sysPath;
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
    // The previous configuration file exists but could not be read whole.
    bool configFileUnreadable = false;
};
