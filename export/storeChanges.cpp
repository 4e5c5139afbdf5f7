#include "export/storeChanges.h"

#include "export/saveResult.h"
#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/targetComputer.h"
#include "model/settingsCore.h"
#include "model/targetContext.h"

#include <QFile>
#include <QSet>

#include <optional>

namespace {
// The configuration file's bytes as they stand; none when there is no file or it cannot be read.
std::optional<QByteArray> currentConfigContent(const settingsCore& core, const targetContext& context, bool* reachable)
{
    const QString nativePath = nativeFilePath(context.machine, core.configDirectory(context.machine) + context.configFileName());
    *reachable = !nativePath.isEmpty() && nativeFileAccess(context.machine, nativePath) == fileAccess::allowed;
    QFile file(nativePath);
    if (!*reachable || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The text a read of the value just written from `written` gives, read back only where it cannot be
// told; the registry is kept at hand from the first read back.
std::optional<std::string> textAsStored(const settingDescription& described, const QString& written,
                                        const targetContext& context,
                                        std::unique_ptr<platform::registryReadBatch>& registryReads,
                                        std::optional<registryReader>& reader)
{
    std::string text;
    if (registryTextAsRead(described.registryType, written, text))
        return text;
    if (!reader) {
        registryReads = platform::beginRegistryReads(context.machine);
        reader.emplace(context.machine);
    }
    if (!reader->read(context.adapterKey, described.registryKey, described.registryType, text))
        return std::nullopt;
    return text;
}

bool isWrittenToRegistry(const settingsCore& core, int setting)
{
    return !core.description().settings[std::size_t(setting)].registryKey.isEmpty() && core.values().isWrittenBySave(setting);
}
}  // namespace

bool changedSinceLoad(const settingsCore& core, const targetContext& context)
{
    bool reachable = false;
    const std::optional<QByteArray> content = currentConfigContent(core, context, &reachable);
    if (reachable && content != core.configContent())
        return true;
    // Values under another adapter than the one read were never shown, so nothing of them is lost.
    if (context.adapterKey != core.registryAdapterKey())
        return false;
    // One connection and the adapter's key opened once for every value compared.
    const auto registryReads = platform::beginRegistryReads(context.machine);
    registryReader reader(context.machine);
    for (int setting = 0; setting < core.values().count(); ++setting) {
        if (!isWrittenToRegistry(core, setting))
            continue;
        const settingDescription& described = core.description().settings[std::size_t(setting)];
        const std::optional<std::string>& seen = core.registrySeen(setting);
        std::string text;
        const bool found = reader.read(context.adapterKey, described.registryKey, described.registryType, text);
        if (found != seen.has_value() || (found && text != *seen))
            return true;
    }
    return false;
}

void recordSavedState(settingsCore& core, const targetContext& context, saveResult& result,
                      const QByteArray& writtenContent)
{
    if (result.fileOpenFailed)
        return;
    const bool fileReplaced = !result.fileReplaceFailed;
    if (fileReplaced)
        core.setConfigContent(writtenContent);
    // Values written under another adapter than the one read are not what the panel compares with.
    const bool readAdapter = context.adapterKey == core.registryAdapterKey();
    const QSet<int> registryNotSaved(result.registryNotSaved.begin(), result.registryNotSaved.end());
    const QSet<int> fileNotSaved(result.fileNotSaved.begin(), result.fileNotSaved.end());
    settingValues& values = core.values();
    // A written value's text is the one a read gives of it; only a value whose stored form cannot
    // be told from its text is read back.
    std::unique_ptr<platform::registryReadBatch> registryReads;
    std::optional<registryReader> reader;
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
                    core.setRegistrySeen(setting, textAsStored(described, registryValueText, context, registryReads, reader));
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
