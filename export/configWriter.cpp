#include "export/configWriter.h"

#include "export/configDocumentWriter.h"
#include "export/storeChanges.h"
#include "export/xmlStorable.h"
#include "model/fileRefusal.h"
#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "model/settingsCore.h"
#include "model/targetContext.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

namespace {
// The element names the settings of the file write in this save.
QSet<QString> writtenElementNames(const settingsCore& core)
{
    QSet<QString> written;
    for (int setting = 0; setting < core.values().count(); ++setting) {
        const settingDescription& described = core.description().settings[std::size_t(setting)];
        if (described.registryKey.isEmpty() && core.values().isWrittenBySave(setting))
            written.insert(described.mangledName);
    }
    return written;
}

// Adds the previous file's elements that no setting consumed, by name and text only. An element
// named like one a setting writes is left out: the next load would take whichever comes first.
void carryOver(const settingsCore& core, configElementWriter& elements)
{
    // Most files hold an element for settings only; then no setting's name needs gathering.
    if (core.unconsumedElements().isEmpty())
        return;
    const QSet<QString> written = writtenElementNames(core);
    for (const configElement& element : core.unconsumedElements()) {
        // A name or text XML cannot carry would make the whole new file unreadable.
        if (!written.contains(element.first) && isStorableInXml(element.first, element.second))
            elements.add(element.first, element.second);
    }
}

// Keeps a copy of the previous file beside it; true when it is kept or there is none.
bool keepBackup(const QString& nativePath)
{
    if (!QFile::exists(nativePath))
        return true;
    const QString backupPath = nativePath + QStringLiteral(".bak");
    QFile::remove(backupPath);
    return QFile::copy(nativePath, backupPath);
}

// A registry setting whose registry value could not be read at loading is left out of the save, so
// its value never moves from the file into the registry: the element the previous file held for it
// stays as it was, or the value it carried would be lost.
void keepElementOfUnreadRegistryValue(const settingsCore& core, int setting, configElementWriter& elements)
{
    const settingValues& values = core.values();
    if (!values.keepsUnreadRegistryValue(setting))
        return;
    const QString& mangledName = core.description().settings[std::size_t(setting)].mangledName;
    const QString& storedText = values.storedText(setting);
    if (!storedText.isNull() && isStorableInXml(mangledName, storedText))
        elements.add(mangledName, storedText);
}

// A page's part of the save: writes the modified settings of `settings`: registry ones under the
// context's adapter key, the others as `elements` of the file, each while its name and text are at
// hand. Records those not stored in `result`.
void exportItems(const settingsCore& core, const QList<int>& settings, configElementWriter& elements,
                 const targetContext& context, registryWriteSession& registry, saveResult& result)
{
    const settingValues& values = core.values();
    const std::vector<std::string>& registryNames = core.registryValueNames();
    settingValues::valueTextBuffer buffer;
    for (int setting : settings) {
        if (!values.isWrittenBySave(setting)) {
            keepElementOfUnreadRegistryValue(core, setting, elements);
            continue;
        }
        const settingDescription& described = core.description().settings[std::size_t(setting)];
        const QStringView valueText = values.valueTextView(setting, buffer);
        const std::string& registryName = registryNames[std::size_t(setting)];
        if (!registryName.empty()) {
            if (!registry.write(context.adapterKey, registryName, described.registryType, valueText))
                result.registryNotSaved.append(setting);
            continue;
        }
        // A name or text that XML cannot carry would make the whole file unreadable; the element
        // the previous file held for the setting then stays as it was.
        if (isStorableInXml(described.mangledName, valueText)) {
            elements.add(described.mangledName, valueText);
            continue;
        }
        const QString& storedText = values.storedText(setting);
        const bool keepsPrevious = !storedText.isNull() && isStorableInXml(described.mangledName, storedText);
        (keepsPrevious ? result.fileKeptPrevious : result.fileNotSaved).append(setting);
        if (keepsPrevious)
            elements.add(described.mangledName, storedText);
    }
}

// The registry settings the save would write with a value that no registry value holds (a line
// edit's text that is not a 32-bit number): one of them refuses the whole save.
QList<int> valuesNotForRegistry(const settingsCore& core)
{
    const settingValues& values = core.values();
    const std::vector<std::string>& registryNames = core.registryValueNames();
    settingValues::valueTextBuffer buffer;
    QList<int> refused;
    for (int setting : core.allSettings()) {
        if (!registryNames[std::size_t(setting)].empty() && values.isWrittenBySave(setting)
            && !isRegistryNumber(values.valueTextView(setting, buffer)))
            refused.append(setting);
    }
    return refused;
}

// The settings a refused registry commit leaves unsaved: every modified one that lives there.
QList<int> modifiedRegistrySettings(const settingsCore& core, const QList<int>& settings)
{
    QList<int> modified;
    for (int setting : settings)
        if (core.values().isWrittenBySave(setting) && !core.description().settings[std::size_t(setting)].registryKey.isEmpty())
            modified.append(setting);
    return modified;
}
}  // namespace

saveResult writeConfiguration(settingsCore& core, const targetContext& context)
{
    saveResult result;
    result.filePath = core.configDirectory(context.machine) + context.configFileName();
    // Checked before anything is written, so that one such value leaves the registry and the file as they were.
    result.registryRefused = valuesNotForRegistry(core);
    if (!result.registryRefused.isEmpty()) {
        result.status = fileWriteError;
        return result;
    }
    // The new file replaces the old one only once it is written whole.
    const QString nativePath = nativeFilePath(context.machine, result.filePath);
    const fileAccess access = nativeFileAccess(context.machine, nativePath);
    result.fileExisted = !nativePath.isEmpty() && QFile::exists(nativePath);
    QSaveFile file(nativePath);
    // An empty path reaches no file; QSaveFile would open a temporary one all the same.
    const bool opened = !nativePath.isEmpty() && access == fileAccess::allowed &&
                        file.open(QIODevice::WriteOnly | QIODevice::Text);
    // A previous file that could not be read is kept as a copy before the first save replaces it.
    if (!opened || (core.previousFileUnreadable() && !keepBackup(file.fileName()))) {
        result.fileOpenFailed = true;
        result.fileRefusal = refusalReason(access);
        result.status = fileOpenError;
        return result;
    }

    // The bytes are kept as written, for the next save to compare with.
    QByteArray written;
    configElementWriter elements(file, &written);
    carryOver(core, elements);

    const QList<int> settings = core.allSettings();
    {
        const std::unique_ptr<platform::registryWriteBatch> batch = platform::beginRegistryWrites(context.machine);
        registryWriteSession session(context.machine);
        for (const pageDescription& page : core.description().pages)
            exportItems(core, page.settings, elements, context, session, result);
        if (!batch->commit())
            result.registryNotSaved = modifiedRegistrySettings(core, settings);
    }

    // Without commit() the old file stays as it was.
    if (elements.finish() && file.commit())
        core.setPreviousFileUnreadable(false);
    else
        result.fileReplaceFailed = true;
    result.status = result.failed() ? fileWriteError : fileOk;
    recordSavedState(core, context, result, written);
    return result;
}
