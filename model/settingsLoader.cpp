#include "model/settingsLoader.h"

#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "model/descriptionParser.h"
#include "model/fileRefusal.h"
#include "model/lightDocument.h"
#include "model/lightNode.h"
#include "model/names.h"
#include "model/settingsCore.h"
#include "model/storedElementIndex.h"
#include "model/targetContext.h"
#include "model/unshownValues.h"
#include "model/userDialog.h"
#include "model/xmlReadLimits.h"

#include <QDomDocument>
#include <QFile>

namespace {
const QString registryUnreadMessage = QStringLiteral(
    "The registry could not be read: another program holds it locked. Settings kept in the registry show "
    "the configuration file's value or their default, and a save leaves their registry values as they are "
    "unless you change them.");

// How far a file was read: whole, up to damage, or not at all (`refusal` says why).
struct fileRead {
    enum class outcome { whole, damaged, refused } result = outcome::whole;
    QString refusal;
};

// Why a file that is not plain XML is not handed to QDomDocument, which would take minutes or the
// stack over it; empty when it may be.
QString domRefusal(const QByteArray& bytes)
{
    if (const qint64 line = lineWithTooManyAttributes(bytes))
        return QStringLiteral("Line %1 holds a tag with more than %2 attributes.").arg(line).arg(maxAttributesPerTag);
    if (const qint64 line = lineNestedTooDeepForDom(bytes))
        return QStringLiteral("Line %1 nests elements deeper than %2 levels.").arg(line).arg(maxDomDepth);
    return QString();
}

// Reads the description or the configuration file whole: by a lightDocument, by QDomDocument only
// when it has a DTD or entities, or is not plain XML and has a tag of very many attributes, and then
// only within the bounds QDomDocument takes. Hands the root element, of either kind, to `takeRoot`;
// when damaged, the root holds what came before the damage; when refused, `takeRoot` is not called.
// `content` receives the bytes read (left empty when the file did not open).
template <typename rootTaker>
fileRead readXmlFile(const QString& fileName, rootTaker takeRoot, std::optional<QByteArray>* content = nullptr)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (content)
        *content = bytes;
    lightDocument light;
    const lightDocument::outcome outcome = light.read(bytes);
    if (outcome != lightDocument::outcome::unsupported) {
        takeRoot(light.documentElement());
        return {outcome == lightDocument::outcome::wellFormed ? fileRead::outcome::whole : fileRead::outcome::damaged, {}};
    }
    const QString refusal = domRefusal(bytes);
    if (!refusal.isEmpty())
        return {fileRead::outcome::refused, refusal};
    QDomDocument document;
    const bool wellFormed = document.setContent(bytes, false);
    takeRoot(document.documentElement());
    return {wellFormed ? fileRead::outcome::whole : fileRead::outcome::damaged, {}};
}

// The elements of the configuration file's "Private", and its bytes.
fileRead loadConfiguration(const QString& fileName, storedElementIndex& stored, std::optional<QByteArray>& content)
{
    return readXmlFile(
        fileName, [&stored](const auto& root) { stored = storedElementIndex(root.firstChildElement(names::privateSection)); },
        &content);
}

// The description as plain data.
fileRead readDescription(const QString& fileName, descriptionData& description)
{
    return readXmlFile(fileName, [&description](const auto& root) { description = parseDescription(root); });
}

// The first description found in the current folder, the program's folder, and share/drvTuner beside
// the program's folder, where an installation puts the shipped ones. Found nowhere: the program's.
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
}  // namespace

std::unique_ptr<settingsCore> loadSettings(const targetContext& context)
{
    const QString descriptionPath = findDescription(context);
    descriptionData description;
    const fileAccess descriptionAccess = nativeFileAccess(context.machine, descriptionPath);
    if (descriptionAccess != fileAccess::allowed)
        showMessage(QStringLiteral("The description file ") + descriptionPath + QStringLiteral(" was not read. ") +
                    refusalReason(descriptionAccess));
    else {
        const fileRead read = readDescription(descriptionPath, description);
        if (read.result == fileRead::outcome::damaged)
            showMessage(QStringLiteral("The description file ") + descriptionPath +
                        QStringLiteral(" is not well-formed and could not be read whole. Only the pages and settings "
                                       "before the damage are shown."));
        else if (read.result == fileRead::outcome::refused)
            showMessage(QStringLiteral("The description file ") + descriptionPath + QStringLiteral(" was not read. ") +
                        read.refusal);
    }

    auto core = std::make_unique<settingsCore>(std::move(description));
    const QString& sysPath = core->description().preferences.sysPath;
    // An empty SysPath names no folder; the Windows folder serves as without one.
    if (!sysPath.isEmpty()) {
        QString reachable = sysPath;
        toRemotePath(context.machine, reachable);
        core->setSysPath(reachable);
    }

    const QString configPath = core->configDirectory(context.machine) + context.configFileName();
    storedElementIndex stored;
    const QString nativeConfigPath = nativeFilePath(context.machine, configPath);
    const fileAccess configAccess = nativeFileAccess(context.machine, nativeConfigPath);
    if (configAccess != fileAccess::allowed) {
        showMessage(QStringLiteral("The configuration file ") + configPath + QStringLiteral(" was not read. ") +
                    refusalReason(configAccess));
    } else if (!nativeConfigPath.isEmpty()) {  // empty: it maps to no file here, nothing to read
        std::optional<QByteArray> content;
        const fileRead read = loadConfiguration(nativeConfigPath, stored, content);
        core->setConfigContent(content);
        if (read.result != fileRead::outcome::whole) {
            // What follows the damage is unknown; the first save keeps the old file as a copy.
            core->setPreviousFileUnreadable(true);
            const QString what = read.result == fileRead::outcome::damaged
                ? QStringLiteral(" is not well-formed and could not be read whole. Settings after the damage "
                                 "show their registry value or default.")
                : QStringLiteral(" was not read. ") + read.refusal +
                    QStringLiteral(" Settings show their registry value or default.");
            showMessage(QStringLiteral("The configuration file ") + configPath + what +
                        QStringLiteral(" The first save keeps a copy of the old file as ") + configPath +
                        QStringLiteral(".bak."));
        }
    }
    for (const QString& message : core->description().messages)
        showMessage(message);

    // Indexed once: looking each setting's element up among all of them would grow with their square.
    core->applyPreviousFile(stored);
    const QString refusedRegistry = refusedRegistryFile(context.machine);
    if (!refusedRegistry.isEmpty())
        showMessage(QStringLiteral("The registry file ") + refusedRegistry + QStringLiteral(" was not read. ") +
                    refusalReason(nativeFileAccess(context.machine, refusedRegistry)));
    {
        // Every setting reads its registry value; the registry stays at hand until all are read.
        const auto registryReads = platform::beginRegistryReads(context.machine);
        core->applyRegistry(context.machine, context.adapterKey);
        // A locked registry is waited for once; the values not read are then left alone by a save.
        if (registryReads->readsRefused()) {
            core->markRegistryUnread();
            showMessage(registryUnreadMessage);
        }
    }
    core->keepUnconsumed(stored);
    const QString unshown = unshownValuesMessage(*core);
    if (!unshown.isEmpty())
        showMessage(unshown);
    return core;
}
