#include "machine/adapters.h"

#include "machine/adapterKeys.h"
#include "machine/targetComputer.h"

bool enumerateAdapters(int* primaryIndex, QStringList& names)
{
    std::vector<std::string> keys;
    const bool enumerated = listAdapterKeys(remoteComputerName(), keys, primaryIndex);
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
    return entry.right(entry.size() - match - videoFolder.size());
}
