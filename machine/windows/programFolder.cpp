#include "machine/programFolder.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

QString runningProgramFolder()
{
    wchar_t name[MAX_PATH + 1];
    const DWORD length = GetModuleFileNameW(nullptr, name, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH)
        return {};
    const QString path = QFileInfo(QDir::fromNativeSeparators(QString::fromWCharArray(name, int(length)))).path();
    return path.isEmpty() ? path : QDir::toNativeSeparators(path) + QDir::separator();
}
