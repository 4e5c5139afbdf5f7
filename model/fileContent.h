#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// The file's bytes, read whole; none when it does not open.
inline std::optional<QByteArray> fileContent(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
