#pragma once

#include "common/modalCloser.h"
#include "common/testMachineStore.h"
#include "machine/startupTarget.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class drvTuner;

// A local computer with one primary adapter and the Windows folder C:\Windows, an empty program
// folder that is the current folder too, and a closer that answers every message box. Put the
// description and the previous configuration file in place, then start the panel.
class panelMachine {
public:
    panelMachine();
    ~panelMachine();
    panelMachine(const panelMachine&) = delete;
    panelMachine& operator=(const panelMachine&) = delete;

    static QByteArray fixture(const QString& fileName);
    static void writeFile(const QString& path, const QByteArray& content);

    // The OpenGL description in the program folder, or in the current folder.
    void putDescription(const QByteArray& xml) const;
    void putDescriptionInCurrentFolder(const QByteArray& xml) const;
    // The configuration file of an earlier save, in the Windows folder.
    void putConfigFile(const QByteArray& xml) const;

    // The program folder, with a trailing separator.
    QString programFolderPath() const { return programFolder.path() + QLatin1Char('/'); }
    // A panel for `target` (the local computer of this store unless given), run from the program
    // folder, or from `programFolderPath` when given.
    std::unique_ptr<drvTuner> startPanel(const machineTarget& target = startupMachineTarget(nullptr),
                                         const QString& programFolderPath = QString()) const;
    QStringList messages() const { return closer.texts(); }

    testMachineStore store;
    const QString adapterKey;
    const QString windowsFolder;

private:
    QTemporaryDir programFolder;
    QTemporaryDir currentFolder;
    QString previousCurrentFolder;
    modalCloser closer;
};
