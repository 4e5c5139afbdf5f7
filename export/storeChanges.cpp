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

void rememberSavedState(settingsCore& core, const targetContext& context, const saveResult& result)
{
    if (!result.fileOpenFailed && !result.fileReplaceFailed) {
        bool reachable = false;
        core.setConfigDigest(currentConfigDigest(core, context, &reachable));
    }
    if (context.adapterKey != core.registryAdapterKey())
        return;
    const auto registryReads = platform::beginRegistryReads(context.machine);
    for (int setting = 0; setting < core.values().count(); ++setting) {
        if (isWrittenToRegistry(core, setting) && !result.registryNotSaved.contains(setting))
            core.setRegistrySeen(setting,
                                 currentRegistryText(context.machine, core.description().settings[std::size_t(setting)], context.adapterKey));
    }
}
