#include "export/configWriter.h"

#include "export/configDocumentWriter.h"
#include "export/xmlStorable.h"
#include "model/fileRefusal.h"
#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "model/detachedText.h"
#include "model/names.h"
#include "model/settingsCore.h"
#include "model/targetContext.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

namespace {
// Adds the previous file's elements that no setting consumed, by name and text only.
void carryOver(const QList<std::pair<QString, QString>>& unconsumed, QDomElement& privateOut)
{
    QDomDocument outputDoc = privateOut.ownerDocument();
    for (const auto& [name, text] : unconsumed) {
        QDomElement copy = outputDoc.createElement(name);
        copy.appendChild(outputDoc.createTextNode(text));
        privateOut.appendChild(copy);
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

// A page's part of the save: writes the modified settings of `settings`: registry ones under the context's adapter key, the others as
// children of `privateOut`. Records those not stored in `result`.
void exportItems(const settingsCore& core, const QList<int>& settings, QDomElement& privateOut,
                 const targetContext& context, saveResult& result)
{
    const settingValues& values = core.values();
    for (int setting : settings) {
        if (!values.isWrittenBySave(setting))
            continue;
        const settingDescription& described = core.description().settings[std::size_t(setting)];
        const QString valueText = values.valueText(setting);
        if (!described.registryKey.isEmpty()) {
            if (!registryWrite(context.machine, context.adapterKey, described.registryKey, described.registryType, valueText))
                result.registryNotSaved.append(setting);
            continue;
        }
        // A name or text that XML cannot carry would make the whole file unreadable.
        if (!isStorableInXml(described.mangledName, valueText)) {
            result.fileNotSaved.append(setting);
            continue;
        }
        QDomElement element = privateOut.ownerDocument().createElement(detachedText(described.mangledName));
        element.appendChild(privateOut.ownerDocument().createTextNode(valueText));
        privateOut.appendChild(element);
    }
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
    // The new file replaces the old one only once it is written whole.
    const QString nativePath = nativeFilePath(context.machine, result.filePath);
    const fileAccess access = nativeFileAccess(context.machine, nativePath);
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

    QDomDocument outputDoc;
    QDomElement root = outputDoc.createElement(names::openGL);
    outputDoc.appendChild(root);
    QDomElement privateOut = outputDoc.createElement(names::privateSection);
    root.appendChild(privateOut);
    carryOver(core.unconsumedElements(), privateOut);

    const QList<int> settings = core.allSettings();
    {
        const std::unique_ptr<platform::registryWriteBatch> batch = platform::beginRegistryWrites(context.machine);
        const registryWriteSession session(context.machine);
        for (const pageDescription& page : core.description().pages)
            exportItems(core, page.settings, privateOut, context, result);
        if (!batch->commit())
            result.registryNotSaved = modifiedRegistrySettings(core, settings);
    }

    // Without commit() the old file stays as it was.
    if (writeConfigDocument(outputDoc, file) && file.commit())
        core.setPreviousFileUnreadable(false);
    else
        result.fileReplaceFailed = true;
    result.status = result.failed() ? fileWriteError : fileOk;
    return result;
}
