#pragma once

#include "testMachineStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class settingsCore;
struct targetContext;

// What a fuzzed load starts in, made once per run: the application object, a local computer with
// one adapter and the Windows folder C:\Windows, an empty program folder, a current folder of its
// own, and messages that go nowhere.
class fuzzCore {
public:
    fuzzCore(int* argc, char** argv);
    fuzzCore(const fuzzCore&) = delete;
    fuzzCore& operator=(const fuzzCore&) = delete;

    // The description the loader finds in its current folder.
    void putDescription(const QByteArray& xml) const;
    // The configuration file of an earlier save; its backup copy is removed.
    void putConfigFile(const QByteArray& xml) const;
    QString configPath() const { return windowsFolder + QStringLiteral("/glConfig.xml"); }

    // The OpenGL target on this machine, with its adapter.
    targetContext context() const;
    std::unique_ptr<settingsCore> load() const;

    testMachineStore store;
    QString windowsFolder;
    QString adapterKey;

private:
    std::unique_ptr<QCoreApplication> application;
    QTemporaryDir programFolder;
    QTemporaryDir currentFolder;
};

QByteArray readFile(const QString& path);
