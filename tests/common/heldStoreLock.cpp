#include "heldStoreLock.h"

#include <QFile>

heldStoreLock::heldStoreLock(const QString& registryFile, kind lock)
    : connection(QFile::encodeName(registryFile).toStdString(), sqliteConnection::openMode::existingFile, 0)
{
    connection.execute(lock == kind::exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
}
