#include "app/propertyFile.h"

#include "machine/filePaths.h"

#include <QFile>

QString propertyFileName(const machineTarget& machine, const QString& programFolder)
{
    return programStateFolder(machine, programFolder) + QStringLiteral(".drvTunerProp");
}

propertyFileRead readPropertyFile(const machineTarget& machine, const QString& fileName)
{
    propertyFileRead read;
    read.access = nativeFileAccess(machine, fileName);
    if (read.access != fileAccess::allowed)
        return read;
    QFile propertyFile(fileName);
    if (propertyFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QByteArray firstLine = propertyFile.readLine();
        QByteArray word = firstLine;
        if (word.endsWith('\n'))
            word.chop(1);
        read.oes = !firstLine.isEmpty() && word == "OES";
    }
    return read;
}
