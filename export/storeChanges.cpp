#include "export/storeChanges.h"

#include "export/saveResult.h"
#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/targetComputer.h"
#include "model/fileDigest.h"
#include "model/settingsCore.h"
#include "model/targetContext.h"

#include <QFile>
#include <QSet>

namespace {
// The digest of the configuration file as it stands; null when there is none or it cannot be read.
QByteArray currentConfigDigest(const settingsCore& core, const targetContext& context, bool* reachable)
{
    const QString nativePath = nativeFilePath(context.machine, core.configDirectory(context.machine) + context.configFileName());
    *reachable = !nativePath.isEmpty() && nativeFileAccess(context.machine, nativePath) == fileAccess::allowed;
    QFile file(nativePath);
    if (!*reachable || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return fileDigest(file.readAll());
}

// The registry value as it stands; null when there is none.
QString currentRegistryText(const machineTarget& target, const settingDescription& described, const QString& adapterKey)
{
    QString text;
    if (!registryRead(target, adapterKey, described.registryKey, described.registryType, &text))
        return QString();
    return text;
}

bool sameText(const QString& a, const QString& b) { return a == b && a.isNull() == b.isNull(); }

bool isWrittenToRegistry(const settingsCore& core, int setting)
{
    return !core.description().settings[std::size_t(setting)].registryKey.isEmpty() && core.values().isWrittenBySave(setting);
}
}  // namespace

bool changedSinceLoad(const settingsCore& core, const targetContext& context)
{
    bool reachable = false;
    const QByteArray digest = currentConfigDigest(core, context, &reachable);
    if (reachable && digest != core.configDigest())
        return true;
    // Values under another adapter than the one read were never shown, so nothing of them is lost.
    if (context.adapterKey != core.registryAdapterKey())
        return false;
    const auto registryReads = platform::beginRegistryReads(context.machine);
    for (int setting = 0; setting < core.values().count(); ++setting) {
        if (isWrittenToRegistry(core, setting) &&
            !sameText(currentRegistryText(context.machine, core.description().settings[std::size_t(setting)], context.adapterKey),
                      core.registrySeen(setting)))
            return true;
    }
    return false;
}

void recordSavedState(settingsCore& core, const targetContext& context, saveResult& result)
{
    if (result.fileOpenFailed)
        return;
    const bool fileReplaced = !result.fileReplaceFailed;
    if (fileReplaced) {
        bool reachable = false;
        core.setConfigDigest(currentConfigDigest(core, context, &reachable));
    }
    // Values written under another adapter than the one read are not what the panel compares with.
    const bool readAdapter = context.adapterKey == core.registryAdapterKey();
    const QSet<int> registryNotSaved(result.registryNotSaved.begin(), result.registryNotSaved.end());
    const QSet<int> fileNotSaved(result.fileNotSaved.begin(), result.fileNotSaved.end());
    settingValues& values = core.values();
    // The registry stays at hand while the written values are read back.
    const std::unique_ptr<platform::registryReadBatch> registryReads =
        readAdapter ? platform::beginRegistryReads(context.machine) : nullptr;
    for (int setting : core.allSettings()) {
        const bool written = values.isWrittenBySave(setting);
        QString fileText = values.storedText(setting);
        QString registryValueText = values.registryText(setting);
        valueLayer from = values.layer(setting);
        const settingDescription& described = values.description(setting);
        if (!described.registryKey.isEmpty()) {
            // The setting's element was consumed at loading, so the new file no longer holds it.
            if (fileReplaced)
                fileText = QString();
            const bool registrySaved = !registryNotSaved.contains(setting);
            if (registrySaved)
                result.nowStored.append(setting);
            if (written && registrySaved) {
                registryValueText = values.valueText(setting);
                from = valueLayer::registry;
                if (readAdapter)
                    core.setRegistrySeen(setting, currentRegistryText(context.machine, described, context.adapterKey));
            }
        } else if (fileReplaced) {
            const bool inFile = written && !fileNotSaved.contains(setting);
            fileText = inFile ? values.valueText(setting) : QString();
            if (inFile)
                from = valueLayer::previousFile;
            if (!fileNotSaved.contains(setting))
                result.nowStored.append(setting);
        }
        values.setStoredTexts(setting, fileText, registryValueText, from);
    }
}
