#pragma once

#include "machine/machineTarget.h"
#include "model/descriptionData.h"
#include "model/settingValues.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    // by its mangled name, which `stored` then counts as consumed; a text the setting cannot take
    // is left unconsumed, so that the save carries it over.
    void applyPreviousFile(storedElementIndex& stored);
    // Remembers, by name and text in document order, the elements of "Private" no setting consumed,
    // leaving out those named like an element consumed before them.
    void keepUnconsumed(const storedElementIndex& stored);
    // The registry layer, read under `adapterKey` on the target's computer.
    void applyRegistry(const machineTarget& target, const QString& adapterKey);
    // Every setting that lives in the registry keeps its registry value unread: a save leaves it.
    void markRegistryUnread();
    // Back to where loading starts, before the stores are read again: every setting at its initial
    // state, nothing kept of the previous file or the registry.
    void forgetStoredLayers();

    // The stored texts, from the previous file or the registry, that a setting could not take, in
    // the order read: the setting shows another value and the stored one stays as it is.
    const QList<std::pair<int, QString>>& unshownStoredTexts() const { return unshown; }
    // What every save carries over from the previous file.
    const QList<std::pair<QString, QString>>& unconsumedElements() const { return unconsumed; }
    // The previous file exists but could not be read whole: the first save keeps a copy of it.
    bool previousFileUnreadable() const { return unreadablePreviousFile; }
    void setPreviousFileUnreadable(bool unreadable) { unreadablePreviousFile = unreadable; }

    // What the configuration file held when it was last read or written: its bytes, none when there
    // was no file. A save that finds other bytes asks before it overwrites. The bytes are kept rather
    // than a digest of them: comparing them costs less than hashing, and they were read anyway.
    const std::optional<QByteArray>& configContent() const { return content; }
    void setConfigContent(const std::optional<QByteArray>& fileContent) { content = fileContent; }
    // The registry value of `setting` as last read or written under registryAdapterKey(), in the
    // registry's 8-bit text; none when there was none. Kept in place rather than behind a pointer
    // each: a save compares and records every value it writes.
    const std::optional<std::string>& registrySeen(int setting) const
    {
        return seenRegistryTexts.at(std::size_t(setting));
    }
    void setRegistrySeen(int setting, std::optional<std::string> text)
    {
        seenRegistryTexts.at(std::size_t(setting)) = std::move(text);
    }
    const QString& registryAdapterKey() const { return seenAdapterKey; }
    // Every setting's registry value name in the registry's 8-bit text, empty for a setting of the
    // file. Made when first asked for, once for the description: a load asks for every registry
    // value by them, and a save compares and writes thousands of them.
    const std::vector<std::string>& registryValueNames() const;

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
    QList<std::pair<int, QString>> unshown;
    std::optional<QByteArray> content;
    std::vector<std::optional<std::string>> seenRegistryTexts;
    mutable std::vector<std::string> registryNames;
    QString seenAdapterKey;
    bool unreadablePreviousFile = false;
    QString sysPath;
};
