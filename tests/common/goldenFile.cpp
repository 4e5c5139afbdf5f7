/*
 * Compares the whole contents first, and only on a difference saves the output and runs the
 * external diff program on the two files.
 */
#include "goldenFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

QString goldenMismatch(const QByteArray& actual, const QString& refPath)
{
    QFile ref(refPath);
    if (!ref.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read golden file ") + refPath;
    if (ref.readAll() == actual)
        return QString();

    const QString outputBase = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QFileInfo(refPath).fileName();
    const QString actualPath = outputBase + QStringLiteral(".actual");
    QFile actualFile(actualPath);
    if (actualFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        actualFile.write(actual);
    // Closing flushes the text to disk before diff, a separate process, reads it.
    actualFile.close();

    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), refPath, actualPath});
    diff.waitForFinished();
    // Stays empty when diff cannot be started, which the message below then says.
    const QByteArray diffText = diff.readAllStandardOutput();
    QFile diffFile(outputBase + QStringLiteral(".diff"));
    if (diffFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        diffFile.write(diffText);
    // Passing the three texts in one call keeps a %1 inside the diff from being replaced.
    return QStringLiteral("output differs from %1; written to %2\n%3")
        .arg(refPath, actualPath, diffText.isEmpty() ? QStringLiteral("(no diff program)") : QString::fromUtf8(diffText));
}
