/*
 * Builds a seeded local computer with separate program and current folders, writes the files a
 * panel is to find there, and starts the panel. The current folder belongs to the whole process,
 * so it is switched for the lifetime of the object and put back at its end.
 */
#include "panelMachine.h"

#include "app/drvTuner.h"
#include "testPanelStart.h"
#include "model/targetFiles.h"

#include <QDir>
#include <QFile>

// Members are initialized in the order of their declaration, so the store exists before adapterKey
// and windowsFolder are obtained from it.
panelMachine::panelMachine()
    : adapterKey(store.addAdapter(0, QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000"), true)),
      windowsFolder(store.setWindowsFolder(QStringLiteral("C:\\Windows"))),
      previousCurrentFolder(QDir::currentPath())
{
    // Keeps descriptions of the build folder out of the way.
    QDir::setCurrent(currentFolder.path());
}

// The body runs before the members are destroyed, so the process has left currentFolder when its
// QTemporaryDir removes it.
panelMachine::~panelMachine() { QDir::setCurrent(previousCurrentFolder); }

QByteArray panelMachine::fixture(const QString& fileName)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(fileName));
    return file.readAll();
}

void panelMachine::writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

void panelMachine::putDescription(const QByteArray& xml) const
{
    writeFile(programFolder.filePath(openGLFiles().descriptionFileName), xml);
}

void panelMachine::putDescriptionInCurrentFolder(const QByteArray& xml) const
{
    writeFile(currentFolder.filePath(openGLFiles().descriptionFileName), xml);
}

void panelMachine::putConfigFile(const QByteArray& xml) const
{
    writeFile(windowsFolder + QLatin1Char('/') + openGLFiles().configFileName, xml);
}

std::unique_ptr<drvTuner> panelMachine::startPanel(const machineTarget& target, const QString& programFolderPath) const
{
    // testPanelStart appends the separator itself, so the bare path is passed here, not
    // programFolderPath().
    return std::make_unique<drvTuner>(
        testPanelStart(programFolderPath.isEmpty() ? programFolder.path() : programFolderPath, target));
}
