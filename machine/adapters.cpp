/*
 * Finds adapter keys by one of two routes, chosen by whether the target names a computer, and
 * turns a key into what the user sees: a shortened path or the driver's description.
 */
#include "machine/adapters.h"

#include "machine/adapterKeys.h"
#include "machine/deviceMapAdapters.h"
#include "machine/registry.h"

bool enumerateAdapters(const machineTarget& target, int* primaryIndex, QStringList& names)
{
    // Collected apart, so `primaryIndex` counts from the first key found here, not from entries
    // `names` already holds.
    std::vector<std::string> keys;
    // Display-device enumeration answers for the local computer only; a remote computer's adapters
    // are found in its registry's device map instead.
    const bool enumerated = target.computerName() ? listDeviceMapAdapterKeys(target, keys, primaryIndex)
                                                  : listAdapterKeys(target, keys, primaryIndex);
    for (const std::string& key : keys)
        names.append(QString::fromLatin1(key));
    return enumerated;
}

QString adapterDisplayText(const QString& entry)
{
    const QString videoFolder = QStringLiteral("CurrentControlSet\\Control\\Video\\");
    const qsizetype match = entry.indexOf(videoFolder, 0, Qt::CaseInsensitive);
    if (match < 0)
        return entry;
    // For example, "System\CurrentControlSet\Control\Video\X\0000" is shown as "X\0000".
    return entry.right(entry.size() - match - videoFolder.size());
}

QString adapterDescription(const machineTarget& target, const QString& key)
{
    QString description;
    if (!registryRead(target, key, QStringLiteral("DriverDesc"), textValueType, &description))
        return QString();
    return description.trimmed();
}
