#include "machine/targetPath.h"

#include <QRegularExpression>
#include <QString>

bool pathAllowedForTarget(const machineTarget& target, const QString& windowsPath)
{
    if (!target.computerName())
        return true;
    // A UNC path names its server: the target's shares or another server's. What is not one, or
    // names this computer by a local alias, would land on this computer: a drive form, a rooted or
    // relative path, a device path ("\\.\", "\\?\"), localhost or a loopback address.
    static const QRegularExpression uncPath(QStringLiteral("^[\\\\/]{2}([^\\\\/]+)[\\\\/]+[^\\\\/]"));
    static const QRegularExpression localServer(
        QStringLiteral("^(\\.|\\?|localhost|127(\\.\\d+){3}|::1|\\[::1\\]|0--1\\.ipv6-literal\\.net)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch unc = uncPath.match(windowsPath);
    return unc.hasMatch() && !localServer.match(unc.captured(1)).hasMatch();
}
