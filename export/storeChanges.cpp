#include "export/storeChanges.h"

#include "export/saveResult.h"
#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "model/settingsCore.h"
#include "model/storedElementIndex.h"
#include "model/targetContext.h"
#include "xml/pooledTexts.h"
#include "xml/xmlDocument.h"
#include "xml/xmlNode.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>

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

// The text a read of the value `valueName` just written from `written` gives, read back only where
// it cannot be told; the registry is kept at hand from the first read back.
std::optional<std::string> textAsStored(int valueType, const std::string& valueName, QStringView written,
                                        const targetContext& context,
                                        std::unique_ptr<platform::registryReadBatch>& registryReads,
                                        std::optional<registryReader>& reader)
{
    std::string text;
    if (registryTextAsRead(valueType, written, text))
        return text;
    if (!reader) {
        registryReads = platform::beginRegistryReads(context.machine);
        reader.emplace(context.machine);
    }
    if (!reader->read(context.adapterKey, valueName, valueType, text))
        return std::nullopt;
    return text;
}

// What a store holds for `setting` after the save wrote its value: `kept`, the text it held
// before, when that is the value's text already (most values are saved again as they were),
// otherwise the value's text, made in `made` from `pool`.
const QString& savedText(const settingValues& values, int setting, const QString& kept, QString& made, pooledTexts& pool)
{
    settingValues::valueTextBuffer buffer;
    const QStringView now = values.valueTextView(setting, buffer);
    if (kept.isNull() == now.isNull() && kept == now)
        return kept;
    made = values.keptValueText(setting, now, pool);
    return made;
}
// The settings whose first element in `content`'s "Private" (none when absent) differs from the
// text the setting read from the file.
QList<int> settingsWithOtherElements(const settingsCore& core, const QByteArray& content)
{
    xmlDocument document;
    document.read(content);
    const storedElementIndex stored(document);
    QList<int> changed;
    const settingValues& values = core.values();
    for (int setting = 0; setting < values.count(); ++setting) {
        const QString& elementName = values.description(setting).mangledName;
        if (elementName.isEmpty())
            continue;
        const int element = stored.first(elementName);
        const QString& read = values.storedText(setting);
        const bool same = element < 0 ? read.isNull() : !read.isNull() && read == stored.text(element);
        if (!same)
            changed.append(setting);
    }
    return changed;
}
}  // namespace

storeChangesFound changedSinceLoad(const settingsCore& core, const targetContext& context)
{
    storeChangesFound found;
    bool reachable = false;
    const std::optional<QByteArray> content = currentConfigContent(core, context, &reachable);
    found.configFile = reachable && content != core.configContent();
    if (found.configFile)
        found.fileSettings = settingsWithOtherElements(core, content.value_or(QByteArray()));
    // Values under another adapter than the one read were never shown, so nothing of them is lost.
    if (context.adapterKey != core.registryAdapterKey())
        return found;
    // One connection and the adapter's key opened once for every value compared.
    const auto registryReads = platform::beginRegistryReads(context.machine);
    registryReader reader(context.machine);
    const std::vector<std::string>& names = core.registryValueNames();
    std::string text;
    for (int setting = 0; setting < core.values().count(); ++setting) {
        const std::string& name = names[std::size_t(setting)];
        if (name.empty() || !core.values().isWrittenBySave(setting))
            continue;
        const std::optional<std::string>& seen = core.registrySeen(setting);
        const bool stored = reader.read(context.adapterKey, name, core.values().description(setting).registryType, text);
        if (stored != seen.has_value() || (stored && text != *seen))
            found.registrySettings.append(setting);
    }
    return found;
}

QStringList changedPlaces(const settingsCore& core, const storeChangesFound& found, const QString& configPath)
{
    QStringList places;
    if (found.configFile && found.fileSettings.isEmpty())
        places.append(QCoreApplication::translate("storeChanges", "the configuration file %1").arg(configPath));
    const settingValues& values = core.values();
    for (int setting : found.fileSettings) {
        const settingDescription& described = values.description(setting);
        places.append(QCoreApplication::translate("storeChanges", "the element %1 (%2) of the configuration file")
                          .arg(described.mangledName, described.shownName()));
    }
    for (int setting : found.registrySettings) {
        const settingDescription& described = values.description(setting);
        places.append(QCoreApplication::translate("storeChanges", "the registry value %1 (%2)")
                          .arg(described.registryKey, described.shownName()));
    }
    return places;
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
    const QSet<int> fileKeptPrevious(result.fileKeptPrevious.begin(), result.fileKeptPrevious.end());
    settingValues& values = core.values();
    const std::vector<std::string>& names = core.registryValueNames();
    const QString noText;
    // A written value's text is the one a read gives of it; only a value whose stored form cannot
    // be told from its text is read back.
    std::unique_ptr<platform::registryReadBatch> registryReads;
    std::optional<registryReader> reader;
    QString made;
    // The texts made for the values whose stored text changes, kept in shared blocks.
    pooledTexts pool;
    for (int setting : core.allSettings()) {
        const bool written = values.isWrittenBySave(setting);
        // Texts that stay are passed on as the setting holds them, not copied: a save records every
        // setting, and most of them keep their texts.
        const QString* fileText = &values.storedText(setting);
        const QString* registryValueText = &values.registryText(setting);
        valueLayer from = values.layer(setting);
        const std::string& registryName = names[std::size_t(setting)];
        if (!registryName.empty()) {
            // The setting's element was consumed at loading, so the new file no longer holds it.
            if (fileReplaced)
                fileText = &noText;
            const bool registrySaved = !registryNotSaved.contains(setting);
            if (registrySaved)
                result.nowStored.append(setting);
            if (written && registrySaved) {
                registryValueText = &savedText(values, setting, *registryValueText, made, pool);
                from = valueLayer::registry;
                if (readAdapter)
                    core.setRegistrySeen(setting, textAsStored(values.description(setting).registryType, registryName,
                                                               *registryValueText, context, registryReads, reader));
            }
        } else if (fileReplaced) {
            // A text the file cannot carry was not saved: the file holds its previous element, or none.
            const bool kept = fileKeptPrevious.contains(setting);
            const bool saved = !kept && !fileNotSaved.contains(setting);
            if (written && saved) {
                fileText = &savedText(values, setting, *fileText, made, pool);
                from = valueLayer::previousFile;
            } else if (!kept) {
                fileText = &noText;
            }
            if (saved)
                result.nowStored.append(setting);
        }
        values.setStoredTexts(setting, *fileText, *registryValueText, from);
    }
}
