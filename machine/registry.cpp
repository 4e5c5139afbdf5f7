#include "machine/registry.h"

#include "machine/registryValues.h"
#include "machine/remotePath.h"
#include "machine/targetComputer.h"

#include <QString>

bool registryRead(const QString& keyPath, const QString& valueName, int valueType, QString* out)
{
    std::string text;
    if (!readRegistryText(remoteComputerName(), keyPath.toLatin1().toStdString(),
                          valueName.toLatin1().toStdString(), valueType, text))
        return false;
    *out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return true;
}

bool registryWrite(const QString& keyPath, const QString& valueName, int valueType, const QString& valueText)
{
    return writeRegistryText(remoteComputerName(), keyPath.toLatin1().toStdString(),
                             valueName.toLatin1().toStdString(), valueType, valueText.toLatin1().toStdString());
}

void toRemotePath(QString& path)
{
    // The rule looks at the first three characters only; the rest is kept as it stands.
    const std::string head = path.left(3).toLatin1().toStdString();
    const std::string remoteHead = remoteSharePath(remoteComputerName(), head);
    if (remoteHead != head)
        path = QString::fromLatin1(remoteHead) + path.mid(3);
}
