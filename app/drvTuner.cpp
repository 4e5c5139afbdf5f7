#include "app/drvTuner.h"

#include "app/fileRefusal.h"
#include "app/messageBox.h"
#include "app/processValues.h"
#include "app/screenFit.h"
#include "app/targetFiles.h"
#include "editors/randomName.h"
#include "machine/fileAccess.h"
#include "machine/windowsDirectory.h"
#include "model/tab.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <ctime>

namespace {
const QString oesWord = QStringLiteral("OES");
const QString openGLWord = QStringLiteral("OGL");

QString propertyFileName() { return applicationDirectory() + QStringLiteral("/.drvTunerProp"); }
}  // namespace

drvTuner::drvTuner(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("drvTunerClass"));
    resize(600, 400);
    setWindowTitle(QCoreApplication::translate("drvTunerClass", "drvTuner"));

    // Generated setting names must differ from one start to the next.
    seedRandomNames(static_cast<unsigned>(std::time(nullptr)));

    auto* mainLayout = new QVBoxLayout;
    fillAdapterList();

    auto* deviceLabel = new QLabel(QStringLiteral("Device:"));
    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(deviceLabel);
    deviceRow->insertSpacing(1, 20);
    deviceRow->addWidget(deviceCombo, 10, Qt::AlignLeft);

    assignFileNames();
    loadDescription();

    mainLayout->addLayout(deviceRow);
    mainLayout->addWidget(tabWidget);
    setLayout(mainLayout);

    createMenus();
    mainLayout->setMenuBar(menuBar);
    // The description's geometry, kept within the screen: a huge size would take the memory of a
    // window of that size.
    const QScreen* panelScreen = screen();
    setGeometry(panelScreen ? keptOnScreen(windowX, windowY, windowWidth, windowHeight, panelScreen->availableGeometry())
                            : QRect(windowX, windowY, windowWidth, windowHeight));
    if (saveAction)
        saveAction->setEnabled(saveFlag);
}

drvTuner::~drvTuner()
{
    delete tabWidget;
    tabWidget = nullptr;
    tabs.clear();
}

void drvTuner::createMenus()
{
    menuBar = new QMenuBar;

    auto* fileMenu = new QMenu(QStringLiteral("&File"), this);
    if (!oesFromCommandLine) {
        QAction* oesAction = fileMenu->addAction(QStringLiteral("OES"));
        oesAction->setCheckable(true);
        // The state is set before connecting, so that only the user's change switches the target.
        oesAction->setChecked(isOesTarget());
        connect(oesAction, &QAction::toggled, this, &drvTuner::setTarget);
    }
    QAction* exitAction = fileMenu->addAction(QStringLiteral("E&xit"));
    connect(exitAction, &QAction::triggered, this, &QDialog::accept);
    menuBar->addMenu(fileMenu);

    auto* toolsMenu = new QMenu(QStringLiteral("&Tools"), this);
    QAction* sourceAction = toolsMenu->addAction(QStringLiteral("&Create Kelp Source"));
    sourceAction->setEnabled(false);
    connect(sourceAction, &QAction::triggered, this, &drvTuner::createSourceFiles);
    saveAction = toolsMenu->addAction(QStringLiteral("&Save Conf File"));
    connect(saveAction, &QAction::triggered, this, &drvTuner::writeConfigFile);
    QAction* defaultAllAction = toolsMenu->addAction(QStringLiteral("Set &Default All"));
    connect(defaultAllAction, &QAction::triggered, this, &drvTuner::setDefault);
    QAction* defaultTabAction = toolsMenu->addAction(QStringLiteral("Set Default for &Tab"));
    connect(defaultTabAction, &QAction::triggered, this, &drvTuner::setDefaultForTab);
    menuBar->addMenu(toolsMenu);
}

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

void drvTuner::setDefault()
{
    for (tab* page : tabs)
        page->restoreDefaults();
    setSaveFlagAndAction(true);
}

void drvTuner::setDefaultForTab()
{
    const int index = tabWidget ? tabWidget->currentIndex() : -1;
    if (index >= 0 && index < tabs.size())
        tabs.at(index)->restoreDefaults();
}

QString drvTuner::configDirectory() const
{
    return sysPath.isNull() ? windowsDirectory() : sysPath;
}

bool drvTuner::isOesTarget()
{
    if (targetDecided)
        return oesTarget;
    targetDecided = true;

    const QByteArrayList& arguments = commandArguments();
    if (arguments.size() == 2 && arguments.at(1) == "--oes") {
        oesTarget = true;
        oesFromCommandLine = true;
        return true;
    }
    QFile propertyFile(propertyFileName());
    const fileAccess propertyAccess = nativeFileAccess(propertyFile.fileName());
    if (propertyAccess != fileAccess::allowed)
        showMessage(QStringLiteral("The property file ") + propertyFile.fileName() +
                    QStringLiteral(" was not read. ") + refusalReason(propertyAccess));
    else if (propertyFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QByteArray firstLine = propertyFile.readLine();
        QByteArray word = firstLine;
        if (word.endsWith('\n'))
            word.chop(1);
        if (!firstLine.isEmpty() && word == oesWord.toLatin1())
            oesTarget = true;
    }
    return oesTarget;
}

void drvTuner::assignFileNames()
{
    setCurrentTargetFiles(isOesTarget() ? openGLESFiles() : openGLFiles());
}

void drvTuner::setTarget(bool oes)
{
    const QString& word = oes ? oesWord : openGLWord;

    const QByteArray content = word.toLatin1();
    // Opening a FIFO for writing would wait for a reader; only a regular file (or none) is written,
    // and replaced only once the new word is written whole.
    QSaveFile propertyFile(propertyFileName());
    const bool written = nativeFileAccess(propertyFile.fileName()) == fileAccess::allowed &&
                         propertyFile.open(QIODevice::WriteOnly | QIODevice::Text) &&
                         propertyFile.write(content) == content.size() && propertyFile.commit();
    if (!written) {
        // The target stays as it was, and so do the panel and its edits; the entry shows that again.
        showMessage(QStringLiteral("Error: Cannot set target in .drvTunerProp!"));
        if (auto* oesAction = qobject_cast<QAction*>(sender())) {
            const QSignalBlocker blocker(oesAction);
            oesAction->setChecked(oesTarget);
        }
        return;
    }
    oesTarget = oes;
    showMessage(QStringLiteral("drvTuner target is changed to ") + word +
                QStringLiteral(", the app will exit, please re-run it to load ") + word +
                QStringLiteral(" configs."));
    QCoreApplication::exit(0);
}
