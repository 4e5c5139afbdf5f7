#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The file's bytes, read whole; none when it does not open. A file of 4 MiB or more is read in
// four pieces on as many threads at once, through the one handle opened: most of a read's time
// goes into the fresh memory it fills, which the threads take in parallel.
std::optional<QByteArray> fileContent(const QString& fileName);
