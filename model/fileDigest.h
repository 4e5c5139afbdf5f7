#pragma once

#include <QByteArray>
#include <QCryptographicHash>

// What identifies a configuration file's content when a save asks whether it changed since it was read.
inline QByteArray fileDigest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}
