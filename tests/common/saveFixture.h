#pragma once

#include "loadSaveFixture.h"
#include "testMachineStore.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class configItem;
class drvTuner;

// A machine store with the Windows folder C:\Windows and one adapter, a program folder holding the
// description, and an empty current folder: everything a panel needs to start and save.
class saveFixture {
public:
    saveFixture();
    ~saveFixture();
    saveFixture(const saveFixture&) = delete;
    saveFixture& operator=(const saveFixture&) = delete;

    // Puts `fixture` from tests/data in place as the previous configuration file.
    void usePreviousConfig(const QString& fixture);
    // Starts a panel on the description `fixture` from tests/data, closing its messages.
    std::unique_ptr<drvTuner> start(const QString& fixture);

    // The file the panel reads and writes, as this machine reaches it.
    QString configPath() const { return windowsFolder + QStringLiteral("/glConfig.xml"); }
    QByteArray configBytes() const;

    testMachineStore store;
    QString windowsFolder;
    QString adapterKey;

private:
    QTemporaryDir programFolder;
    QTemporaryDir workFolder;
    QString startFolder;
};

configItem* findSetting(drvTuner& panel, const QString& mangledName);
// Changes the setting through its widget: a check box is toggled, the last entry chosen, the
// largest value set, "edited <text>" typed, the first bit box toggled.
void editSetting(configItem& item);
void editSettings(drvTuner& panel, const QStringList& mangledNames);
