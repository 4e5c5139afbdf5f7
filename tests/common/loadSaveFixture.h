#pragma once

#include "testMachineStore.h"

#include "answeringDialog.h"
#include "model/targetContext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class settingsCore;

// Loading and saving on the core alone: a machine store with the Windows folder C:\Windows and one
// adapter, a program folder holding a description from tests/data, and the messages of loading
// and saving collected.
class loadSaveFixture {
public:
    // `description` names a fixture of tests/data; without one, putDescription places it.
    explicit loadSaveFixture(const QString& description = QString());
    ~loadSaveFixture();
    loadSaveFixture(const loadSaveFixture&) = delete;
    loadSaveFixture& operator=(const loadSaveFixture&) = delete;

    // The file loading reads and a save writes, as this machine reaches it.
    QString configPath() const { return windowsFolder + QStringLiteral("/glConfig.xml"); }
    // The description to load, named by its whole path so that no other folder's comes first.
    void putDescription(const QByteArray& xml);
    // Puts `fixture` from tests/data in place as the previous configuration file.
    void usePreviousConfig(const QString& fixture) const;
    // Another program's configuration file.
    void writeConfig(const QByteArray& bytes) const;
    QByteArray configBytes() const;
    // The configuration file's stored elements, in order, as name=text.
    QStringList storedElements() const;
    std::unique_ptr<settingsCore> load() const;

    testMachineStore store;
    targetContext context;
    QString windowsFolder;
    answeringDialog dialog;
    QStringList& messages = dialog.messages;

private:
    QTemporaryDir programFolder;
};

// The index of the setting with this mangled name; the test stops when there is none.
int settingNamed(const settingsCore& core, const QString& mangledName);
// The stored elements of a configuration file, in order, as name=text.
QStringList storedElements(const QByteArray& configBytes);
