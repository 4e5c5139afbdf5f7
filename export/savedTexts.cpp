/*
 * After a save, brings the texts remembered as stored for each setting in line with what was
 * written, and returns the settings whose value is now stored. It reads the current values, so it
 * has to run before they change again.
 */
#include "export/savedTexts.h"

#include "export/saveResult.h"
#include "model/settingsCore.h"

#include <QSet>

QList<int> recordSavedTexts(settingsCore& core, const saveResult& result)
{
    QList<int> stored;
    if (result.fileOpenFailed)
        return stored;
    settingValues& values = core.values();
    const bool fileReplaced = !result.fileReplaceFailed;
    const QSet<int> registryNotSaved(result.registryNotSaved.begin(), result.registryNotSaved.end());
    const QSet<int> fileNotSaved(result.fileNotSaved.begin(), result.fileNotSaved.end());
    for (int setting : core.allSettings()) {
        const bool written = values.isWrittenBySave(setting);
        QString fileText = values.storedText(setting);
        QString registryValueText = values.registryText(setting);
        valueLayer from = values.layer(setting);
        if (!values.description(setting).registryKey.isEmpty()) {
            // The setting's element was consumed at loading, so the new file no longer holds it.
            if (fileReplaced)
                fileText = QString();
            // A setting that was not written also counts as stored here, as long as it is not
            // listed as a failed registry write.
            if (!registryNotSaved.contains(setting))
                stored.append(setting);
            if (written && !registryNotSaved.contains(setting)) {
                registryValueText = values.valueText(setting);
                from = valueLayer::registry;
            }
        } else if (fileReplaced) {
            // A setting the save leaves out has no element in the new file, so its remembered text
            // is cleared.
            const bool inFile = written && !fileNotSaved.contains(setting);
            fileText = inFile ? values.valueText(setting) : QString();
            if (inFile)
                from = valueLayer::previousFile;
            if (!fileNotSaved.contains(setting))
                stored.append(setting);
        }
        // When the file was not replaced, settings without a registry key get their old texts and
        // layer back unchanged.
        values.setStoredTexts(setting, fileText, registryValueText, from);
    }
    return stored;
}
