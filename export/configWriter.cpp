#include "app/drvTuner.h"

#include "app/fileRefusal.h"
#include "app/messageBox.h"
#include "app/targetFiles.h"
#include "export/configDocumentWriter.h"
#include "export/saveFailure.h"
#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/targetComputer.h"
#include "model/configItem.h"
#include "model/names.h"
#include "model/tab.h"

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

// The settings a refused registry commit leaves unsaved: every modified one that lives there.
QList<configItem*> modifiedRegistrySettings(const QList<tab*>& pages)
{
    QList<configItem*> settings;
    for (tab* page : pages)
        for (configItem* item : page->items())
            if (item->isModified() && item->hasRegistryValue())
                settings.append(item);
    return settings;
}
}  // namespace

fileStatus drvTuner::writeConfigFile()
{
    setSaveFlagAndAction(false);

    const QString filePath = configDirectory() + configFileName();
    saveFailure failure;
    // The new file replaces the old one only once it is written whole.
    const QString nativePath = nativeFilePath(filePath);
    const fileAccess access = nativeFileAccess(nativePath);
    QSaveFile file(nativePath);
    // An empty path reaches no file; QSaveFile would open a temporary one all the same.
    const bool opened = !nativePath.isEmpty() && access == fileAccess::allowed &&
                        file.open(QIODevice::WriteOnly | QIODevice::Text);
    // A previous file that could not be read is kept as a copy before the first save replaces it.
    if (!opened || (configFileUnreadable && !keepBackup(file.fileName()))) {
        failure.fileOpenFailed = true;
        failure.fileRefusal = refusalReason(access);
        setSaveFlagAndAction(true);
        showMessage(failure.message(filePath));
        return fileOpenError;
    }

    QDomDocument outputDoc;
    QDomElement root = outputDoc.createElement(names::openGL);
    outputDoc.appendChild(root);
    QDomElement privateOut = outputDoc.createElement(names::privateSection);
    root.appendChild(privateOut);
    carryOver(unconsumedElements, privateOut);

    // The adapter selected now, which may differ from the one the values were read under.
    QString adapterKey = selectedAdapterKey();
    {
        const std::unique_ptr<platform::registryWriteBatch> batch = platform::beginRegistryWrites(remoteComputerName());
        const registryWriteSession session;
        for (tab* page : tabs)
            for (configItem* item : page->exportItems(privateOut, adapterKey))
                (item->hasRegistryValue() ? failure.registryItems : failure.fileItems).append(item);
        if (!batch->commit())
            failure.registryItems = modifiedRegistrySettings(tabs);
    }

    // Without commit() the old file stays as it was.
    if (writeConfigDocument(outputDoc, file) && file.commit())
        configFileUnreadable = false;
    else
        failure.fileReplaceFailed = true;

    if (!failure.any())
        return fileOk;
    setSaveFlagAndAction(true);
    showMessage(failure.message(filePath));
    return fileWriteError;
}
