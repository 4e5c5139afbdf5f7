#pragma once

#include "machine/registryTypes.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One registry value as a .reg file holds it. Key paths are relative to HKEY_LOCAL_MACHINE, as the
// program holds adapter keys; the file names the hive in full.
struct registryFileEntry {
    QString keyPath;
    QString valueName;  // empty: the key's default value, "@" in the file
    int type = int(platform::regDword);
    QByteArray data;    // the bytes as Windows stores them (REG_DWORD little-endian, REG_SZ UTF-16LE with its zero)

    // A 4-byte value of type REG_DWORD or REG_BINARY, the form every setting is stored in.
    static registryFileEntry fourBytes(const QString& keyPath, const QString& valueName, int type, quint32 value);
    // A REG_SZ value holding `text`.
    static registryFileEntry text(const QString& keyPath, const QString& valueName, const QString& text);
};
