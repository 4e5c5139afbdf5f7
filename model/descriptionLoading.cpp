#include "app/drvTuner.h"
#include "app/fileRefusal.h"
#include "app/messageBox.h"
#include "app/processValues.h"
#include "app/targetFiles.h"
#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/targetComputer.h"
#include "model/detachedText.h"
#include "model/names.h"
#include "model/storedElementIndex.h"
#include "model/tab.h"

#include <QComboBox>
#include <QDomAttr>
#include <QDomElement>
#include <QFile>
#include <QScrollArea>
#include <QTabWidget>

namespace {
// The first description found in the current folder, the program's folder, and share/drvTuner beside
// the program's folder, where an installation puts the shipped ones. Found nowhere: the program's.
QString findDescription(const QString& fileName)
{
    const QString programFolderPath = applicationDirectory() + fileName;
    const QString sharedPath = applicationDirectory() + QStringLiteral("../share/drvTuner/") + fileName;
    for (const QString& path : {fileName, programFolderPath, sharedPath}) {
        if (QFile::exists(path))
            return path;
    }
    return programFolderPath;
}
}  // namespace

void drvTuner::loadDescription()
{
    const QString descriptionPath = findDescription(descriptionFileName());
    const fileAccess descriptionAccess = nativeFileAccess(descriptionPath);
    if (descriptionAccess != fileAccess::allowed)
        showMessage(QStringLiteral("The description file ") + descriptionPath + QStringLiteral(" was not read. ") +
                    refusalReason(descriptionAccess));
    else if (!loadDocument(descriptionPath, descriptionDoc))
        showMessage(QStringLiteral("The description file ") + descriptionPath +
                    QStringLiteral(" is not well-formed and could not be read whole. Only the pages and settings "
                                   "before the damage are shown."));

    const QDomElement root = descriptionDoc.documentElement();
    QDomElement preferences = root.firstChildElement(names::preferences);
    if (!preferences.isNull()) {
        readIntAttribute(preferences.attributeNode(names::width), windowWidth);
        readIntAttribute(preferences.attributeNode(names::height), windowHeight);
        readIntAttribute(preferences.attributeNode(names::x), windowX);
        readIntAttribute(preferences.attributeNode(names::y), windowY);
        const QDomElement sysPathElement = preferences.firstChildElement(names::sysPath);
        // An empty SysPath names no folder; the Windows folder serves as without one.
        if (!sysPathElement.isNull() && !sysPathElement.text().isEmpty()) {
            sysPath = sysPathElement.text();
            toRemotePath(sysPath);
        }
    }

    tabWidget = new QTabWidget;
    tabWidget->setElideMode(Qt::ElideRight);

    const QString configPath = configDirectory() + configFileName();
    const QString nativeConfigPath = nativeFilePath(configPath);
    const fileAccess configAccess = nativeFileAccess(nativeConfigPath);
    if (configAccess != fileAccess::allowed) {
        showMessage(QStringLiteral("The configuration file ") + configPath + QStringLiteral(" was not read. ") +
                    refusalReason(configAccess));
    } else if (!loadDocument(nativeConfigPath, configDoc)) {
        // What follows the damage is unknown; the first save keeps the old file as a copy.
        configFileUnreadable = true;
        showMessage(QStringLiteral("The configuration file ") + configPath +
                    QStringLiteral(" is not well-formed and could not be read whole. Settings after the damage "
                                   "show their registry value or default. The first save keeps a copy of the "
                                   "old file as ") +
                    configPath + QStringLiteral(".bak."));
    }
    const QDomElement configPrivate = configDoc.documentElement().firstChildElement(names::privateSection);
    // A mark that came with the file is not a setting's: without this the save would drop that element.
    for (QDomElement stored = configPrivate.firstChildElement(); !stored.isNull(); stored = stored.nextSiblingElement())
        stored.removeAttribute(names::processed);
    const QString adapterKey = selectedAdapterKey();
    // Indexed once: looking each setting's element up among all of them would grow with their square.
    const storedElementIndex storedIndex(configPrivate);
    // Every setting reads its registry value; the registry stays at hand until all are read.
    const auto registryReads = platform::beginRegistryReads(remoteComputerName());

    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.toElement().tagName() != names::tab)
            continue;
        auto* page = new tab(this);
        page->buildPage(node, storedIndex, adapterKey);
        auto* scrollArea = new QScrollArea;
        scrollArea->setWidget(page);
        tabWidget->addTab(scrollArea, page->name());
        tabs.append(page);
    }

    // Settings consume elements only while their pages are built, so what is left is known now; kept
    // apart from the document, the save need not visit each of its elements again.
    for (QDomElement stored = configPrivate.firstChildElement(); !stored.isNull(); stored = stored.nextSiblingElement()) {
        if (!stored.hasAttribute(names::processed))
            unconsumedElements.append({detachedText(stored.tagName()), detachedText(stored.text())});
    }

    // Values applied while the pages were built are what is stored, not unsaved changes.
    setSaveFlagAndAction(false);
}

bool drvTuner::loadDocument(const QString& fileName, QDomDocument& document)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return document.setContent(&file, false);
}

void drvTuner::readIntAttribute(const QDomAttr& attribute, int& target)
{
    if (attribute.isNull())
        return;
    bool ok = false;
    const int number = attribute.value().toInt(&ok, 10);
    if (ok)
        target = number;
}

QString drvTuner::selectedAdapterKey() const
{
    const int index = deviceCombo ? deviceCombo->currentIndex() : -1;
    return index >= 0 && index < adapterNames.size() ? adapterNames.at(index) : QString();
}
