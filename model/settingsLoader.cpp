#include "model/settingsLoader.h"

#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/targetComputer.h"
#include "model/descriptionParser.h"
#include "model/messageSink.h"
#include "model/names.h"
#include "model/settingsCore.h"
#include "model/storedElementIndex.h"
#include "model/targetContext.h"

#include <QDomDocument>
#include <QFile>

namespace {
// False when the file opened but is not well-formed; `document` keeps what was read before the error.
bool loadDocument(const QString& fileName, QDomDocument& document)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return document.setContent(&file, false);
}
}  // namespace

std::unique_ptr<settingsCore> loadSettings(const targetContext& context)
{
    // A description in the current folder takes precedence over the one next to the program.
    QString descriptionPath = context.descriptionFileName();
    if (!QFile::exists(descriptionPath))
        descriptionPath = context.applicationDirectory() + descriptionPath;
    QDomDocument descriptionDoc;
    if (!loadDocument(descriptionPath, descriptionDoc))
        showMessage(QStringLiteral("The description file ") + descriptionPath +
                    QStringLiteral(" is not well-formed and could not be read whole. Only the pages and settings "
                                   "before the damage are shown."));

    auto core = std::make_unique<settingsCore>(parseDescription(descriptionDoc.documentElement()));
    const QString& sysPath = core->description().preferences.sysPath;
    if (!sysPath.isNull()) {
        QString reachable = sysPath;
        toRemotePath(reachable);
        core->setSysPath(reachable);
    }

    const QString configPath = core->configDirectory() + context.configFileName();
    QDomDocument configDoc;
    if (!loadDocument(nativeFilePath(configPath), configDoc)) {
        // What follows the damage is unknown; the first save keeps the old file as a copy.
        core->setPreviousFileUnreadable(true);
        showMessage(QStringLiteral("The configuration file ") + configPath +
                    QStringLiteral(" is not well-formed and could not be read whole. Settings after the damage "
                                   "show their registry value or default. The first save keeps a copy of the "
                                   "old file as ") +
                    configPath + QStringLiteral(".bak."));
    }
    for (const QString& message : core->description().messages)
        showMessage(message);

    const QDomElement configPrivate = configDoc.documentElement().firstChildElement(names::privateSection);
    // A mark that came with the file is not a setting's: without this the save would drop that element.
    for (QDomElement stored = configPrivate.firstChildElement(); !stored.isNull(); stored = stored.nextSiblingElement())
        stored.removeAttribute(names::processed);
    // Indexed once: looking each setting's element up among all of them would grow with their square.
    core->applyPreviousFile(storedElementIndex(configPrivate));
    {
        // Every setting reads its registry value; the registry stays at hand until all are read.
        const auto registryReads = platform::beginRegistryReads(remoteComputerName());
        core->applyRegistry(context.adapterKey);
    }
    core->keepUnconsumed(configPrivate);
    return core;
}
