#pragma once

#include "testMachineStore.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

class drvTuner;

// What a fuzzed panel starts in, made once per run: the offscreen application, a local computer
// with one adapter and the Windows folder C:\Windows, an empty program folder, a current folder
// of its own, and a timer that answers every message box as soon as it is shown.
class fuzzPanel {
public:
    fuzzPanel(int* argc, char** argv);
    fuzzPanel(const fuzzPanel&) = delete;
    fuzzPanel& operator=(const fuzzPanel&) = delete;

    // The description the panel finds in its current folder.
    void putDescription(const QByteArray& xml) const;
    // The configuration file of an earlier save; its backup copy is removed.
    void putConfigFile(const QByteArray& xml) const;
    QString configPath() const { return windowsFolder + QStringLiteral("/glConfig.xml"); }

    std::unique_ptr<drvTuner> start() const;
    // Destroys the panel and whatever it left for deferred deletion.
    static void finish(std::unique_ptr<drvTuner> panel);

    testMachineStore store;
    QString windowsFolder;
    QString adapterKey;

private:
    std::unique_ptr<QApplication> application;
    QTemporaryDir programFolder;
    QTemporaryDir currentFolder;
    QTimer closer;
};

QByteArray readFile(const QString& path);
