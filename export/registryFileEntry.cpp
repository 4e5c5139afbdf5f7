/*
 * Builds registry values with their data in the stored byte form, so the host's byte order does
 * not matter.
 */
#include "export/registryFileEntry.h"

#include <QtEndian>

registryFileEntry registryFileEntry::fourBytes(const QString& keyPath, const QString& valueName, int type,
                                               quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return {keyPath, valueName, type, bytes};
}

registryFileEntry registryFileEntry::text(const QString& keyPath, const QString& valueName, const QString& text)
{
    // One unit more than the text, left zero as the terminator: "ab" takes 6 bytes.
    QByteArray bytes((text.size() + 1) * 2, '\0');
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return {keyPath, valueName, int(platform::regSz), bytes};
}
