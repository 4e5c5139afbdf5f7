#include "model/settingsLoader.h"

#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/windowsDirectory.h"
#include "model/descriptionAhead.h"
#include "model/descriptionParser.h"
#include "model/fileContent.h"
#include "model/fileRefusal.h"
#include "xml/xmlDocument.h"
#include "xml/xmlNode.h"
#include "model/sameText.h"
#include "model/settingsCore.h"
#include "model/storedElementIndex.h"
#include "model/targetContext.h"
#include "model/unshownValues.h"
#include "model/userDialog.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>

namespace {
const char* const registryUnreadMessage = QT_TRANSLATE_NOOP(
    "settingsLoader",
    "The registry could not be read: another program holds it locked. Settings kept in the registry show "
    "the configuration file's value or their default, and a save leaves their registry values as they are "
    "unless you change them.");

// Why a file is not well-formed, with the line and column of the fault.
QString faultText(const xmlPosition& fault, const QString& message)
{
    return QCoreApplication::translate("settingsLoader", "Line %1, column %2: %3").arg(fault.line).arg(fault.column).arg(message);
}

// The elements of the configuration file's "Private" (of what came before the fault, when it is not
// well-formed), and its bytes (left empty when the file did not open). Returns the fault; empty when
// there is none or the file did not open.
QString loadConfiguration(const QString& fileName, storedElementIndex& stored, std::optional<QByteArray>& content)
{
    content = fileContent(fileName);
    if (!content)
        return {};
    xmlDocument document;
    const bool wellFormed = document.read(*content);
    stored = storedElementIndex(document);
    return wellFormed ? QString() : faultText(document.faultPosition(), document.faultMessage());
}

// The description as plain data, read ahead or now, and the fault as for the configuration file.
QString readDescription(const QString& fileName, descriptionAhead* ahead, descriptionUse use,
                        descriptionData& description)
{
    if (std::optional<descriptionData> readAhead = ahead ? ahead->take(fileName) : std::nullopt)
        description = std::move(*readAhead);
    else if (std::optional<QByteArray> content = fileContent(fileName))
        description = parseDescription(std::move(*content), use);
    else
        return {};
    return description.wellFormed ? QString() : faultText(description.faultPosition, description.faultMessage);
}

}  // namespace

// An installation puts the shipped descriptions in share/drvTuner.
QString findDescription(const targetContext& context)
{
    const QString& fileName = context.descriptionFileName();
    const QString programFolderPath = context.applicationDirectory() + fileName;
    const QString sharedPath = context.applicationDirectory() + QStringLiteral("../share/drvTuner/") + fileName;
    for (const QString& path : {fileName, programFolderPath, sharedPath}) {
        if (QFile::exists(path))
            return path;
    }
    return programFolderPath;
}

namespace {
// The configuration file as read from one path: how it could be reached, its bytes (none when it did
// not open), its "Private" elements and its fault.
struct configurationRead {
    QString configPath;
    bool mapsToFile = false;  // the path names a file here
    fileAccess access = fileAccess::allowed;
    std::optional<QByteArray> content;
    storedElementIndex stored;
    QString fault;
};

configurationRead readConfigurationAt(const targetContext& context, const QString& configDirectory)
{
    configurationRead read;
    read.configPath = configDirectory + context.configFileName();
    const QString nativeConfigPath = nativeFilePath(context.machine, read.configPath);
    read.access = nativeFileAccess(context.machine, nativeConfigPath);
    read.mapsToFile = !nativeConfigPath.isEmpty();
    if (read.access == fileAccess::allowed && read.mapsToFile)
        read.fault = loadConfiguration(nativeConfigPath, read.stored, read.content);
    return read;
}

// The configuration file's "Private" elements into `stored` and its bytes into the core, from `read`
// when it was read already from the core's folder, otherwise read now; a file that cannot be read,
// or only in part, is told.
void readConfigurationFile(settingsCore& core, const targetContext& context, storedElementIndex& stored,
                           std::optional<configurationRead> read = std::nullopt)
{
    if (!read)
        read = readConfigurationAt(context, core.configDirectory(context.machine));
    const QString& configPath = read->configPath;
    if (read->access != fileAccess::allowed) {
        showMessage(QCoreApplication::translate("settingsLoader", "The configuration file %1 was not read. %2")
                        .arg(configPath, refusalReason(read->access)));
        return;
    }
    if (!read->mapsToFile)  // nothing to read
        return;
    stored = std::move(read->stored);
    const QString& fault = read->fault;
    core.setConfigContent(read->content);
    if (!fault.isEmpty()) {
        // What follows the damage is unknown; the first save keeps the old file as a copy.
        core.setPreviousFileUnreadable(true);
        showMessage(QCoreApplication::translate("settingsLoader",
                                                "The configuration file %1 is not well-formed and could not be read "
                                                "whole. %2 Settings after the damage show their registry value or "
                                                "default. The first save keeps a copy of the old file as %1.bak.")
                        .arg(configPath, fault));
    }
}

// The file layer from `stored`, then the registry layer under the context's adapter key; what the
// settings could not take is told.
void applyStoredLayers(settingsCore& core, const targetContext& context, storedElementIndex& stored)
{
    // Indexed once: looking each setting's element up among all of them would grow with their square.
    core.applyPreviousFile(stored);
    const QString refusedRegistry = refusedRegistryFile(context.machine);
    if (!refusedRegistry.isEmpty())
        showMessage(QCoreApplication::translate("settingsLoader", "The registry file %1 was not read. %2")
                        .arg(refusedRegistry, refusalReason(nativeFileAccess(context.machine, refusedRegistry))));
    {
        // Every setting reads its registry value; the registry stays at hand until all are read.
        const auto registryReads = platform::beginRegistryReads(context.machine);
        core.applyRegistry(context.machine, context.adapterKey);
        // A locked registry is waited for once; the values not read are then left alone by a save.
        if (registryReads->readsRefused()) {
            core.markRegistryUnread();
            showMessage(QCoreApplication::translate("settingsLoader", registryUnreadMessage));
        }
    }
    core.keepUnconsumed(stored);
    const QString unshown = unshownValuesMessage(core);
    if (!unshown.isEmpty())
        showMessage(unshown);
}
}  // namespace

std::unique_ptr<settingsCore> loadSettings(const targetContext& context, descriptionAhead* ahead, descriptionUse use)
{
    const QString descriptionPath = findDescription(context);
    descriptionData description;
    // Read while the description is parsed ahead, from the Windows folder, which serves unless the
    // description names a folder.
    std::optional<configurationRead> configurationMeanwhile;
    if (ahead)
        configurationMeanwhile = readConfigurationAt(context, windowsDirectory(context.machine));
    const fileAccess descriptionAccess = nativeFileAccess(context.machine, descriptionPath);
    if (descriptionAccess != fileAccess::allowed)
        showMessage(QCoreApplication::translate("settingsLoader", "The description file %1 was not read. %2")
                        .arg(descriptionPath, refusalReason(descriptionAccess)));
    else if (const QString fault = readDescription(descriptionPath, ahead, use, description); !fault.isEmpty())
        showMessage(QCoreApplication::translate("settingsLoader",
                                                "The description file %1 is not well-formed and could not be read whole. "
                                                "%2 Only the pages and settings before the damage are shown.")
                        .arg(descriptionPath, fault));

    auto core = std::make_unique<settingsCore>(std::move(description));
    const QString& sysPath = core->description().preferences.sysPath;
    // An empty SysPath names no folder; the Windows folder serves as without one.
    if (!sysPath.isEmpty()) {
        QString reachable = sysPath;
        toRemotePath(context.machine, reachable);
        core->setSysPath(reachable);
    }

    storedElementIndex stored;
    readConfigurationFile(*core, context, stored, sysPath.isEmpty() ? std::move(configurationMeanwhile) : std::nullopt);
    for (const QString& message : core->description().messages)
        showMessage(message);
    applyStoredLayers(*core, context, stored);
    return core;
}

storedValuesReload reloadStoredValues(settingsCore& core, const targetContext& context)
{
    settingValues& values = core.values();
    std::vector<settingValues::settingState> before;
    before.reserve(std::size_t(values.count()));
    for (int setting = 0; setting < values.count(); ++setting)
        before.push_back(values.stateOf(setting));
    core.forgetStoredLayers();
    storedElementIndex stored;
    readConfigurationFile(core, context, stored);
    applyStoredLayers(core, context, stored);

    // Where the stores hold what they held, the state before differs from the one read only by the
    // user's change, which stays.
    storedValuesReload reload;
    for (int setting = 0; setting < values.count(); ++setting) {
        const settingValues::settingState& was = before[std::size_t(setting)];
        const settingValues::settingState& read = values.stateOf(setting);
        if (sameText(was.storedText, read.storedText) && sameText(was.registryText, read.registryText)) {
            values.putState(setting, was);
            continue;
        }
        reload.readAnew.append(setting);
        if (was.layer == valueLayer::edited)
            reload.editsReplaced.append(setting);
    }
    return reload;
}
