#pragma once

#include <QByteArray>
#include <QCryptographicHash>

// The digest's algorithm, for a digest taken piece by piece as a file is written.
constexpr QCryptographicHash::Algorithm fileDigestAlgorithm = QCryptographicHash::Sha256;

// What identifies a configuration file's content when a save asks whether it changed since it was read.
inline QByteArray fileDigest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, fileDigestAlgorithm);
}
