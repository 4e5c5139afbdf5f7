#include "machine/targetPath.h"

#include <QRegularExpression>
#include <QString>

bool onTargetComputer(const machineTarget& target, const QString& windowsPath)
{
    const char* computer = target.computerName();
    if (!computer)
        return true;
    const QString sharePrefix = QStringLiteral("\\\\") + QString::fromLocal8Bit(computer) + QLatin1Char('\\');
    if (!windowsPath.startsWith(sharePrefix, Qt::CaseInsensitive))
        return false;
    static const QRegularExpression driveShare(QStringLiteral("^[A-Za-z]\\$([\\\\/]|$)"));
    return driveShare.match(windowsPath.mid(sharePrefix.size())).hasMatch();
}
