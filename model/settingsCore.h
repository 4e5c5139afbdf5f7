#pragma once

#include "machine/machineTarget.h"
#include "model/descriptionData.h"
#include "model/settingValues.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

class QDomElement;
class storedElementIndex;

// A loaded description with its settings' values: what the panel, a console or a test works on.
// It applies the stored layers and keeps what a save needs from loading.
class settingsCore {
public:
    explicit settingsCore(descriptionData description);
    settingsCore(const settingsCore&) = delete;
    settingsCore& operator=(const settingsCore&) = delete;

    const descriptionData& description() const { return data; }
    settingValues& values() { return *settingValueSet; }
    const settingValues& values() const { return *settingValueSet; }

    // The file layer: each setting takes the first element of the previous file's "Private" named
    // by its mangled name, which is then marked "Processed" (also when the text is dropped).
    void applyPreviousFile(const storedElementIndex& stored);
    // Remembers, by name and text in document order, the elements of "Private" no setting consumed.
    void keepUnconsumed(const QDomElement& configPrivate);
    // The registry layer, read under `adapterKey` on the target's computer.
    void applyRegistry(const machineTarget& target, const QString& adapterKey);
    // Every setting that lives in the registry keeps its registry value unread: a save leaves it.
    void markRegistryUnread();

    // What every save carries over from the previous file.
    const QList<std::pair<QString, QString>>& unconsumedElements() const { return unconsumed; }
    // The previous file exists but could not be read whole: the first save keeps a copy of it.
    bool previousFileUnreadable() const { return unreadablePreviousFile; }
    void setPreviousFileUnreadable(bool unreadable) { unreadablePreviousFile = unreadable; }

    // The folder of the configuration file, ending with a separator: the description's SysPath
    // (as the target computer reaches it), else the target computer's Windows folder.
    QString configDirectory(const machineTarget& target) const;
    void setSysPath(const QString& path) { sysPath = path; }

    // The settings of every page, in page order.
    QList<int> allSettings() const;

private:
    descriptionData data;
    std::unique_ptr<settingValues> settingValueSet;
    QList<std::pair<QString, QString>> unconsumed;
    bool unreadablePreviousFile = false;
    QString sysPath;
};
