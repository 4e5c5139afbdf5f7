#include "export/historyStore.h"

#include "machine/fileAccess.h"
#include "machine/filePaths.h"
#include "model/fileRefusal.h"
#include "model/settingsCore.h"
#include "model/targetContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {
const QString entrySuffix = QStringLiteral(".json");
// An entry file is larger than any save could make it only when it is not one.
constexpr qint64 largestEntry = 64 * 1024 * 1024;

// Entry files by name, newest first: a name starts with the save's UTC time, so names sort by time.
QStringList entryFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*") + entrySuffix}, QDir::Files | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::Reversed);
}

const QString nameTimeFormat = QStringLiteral("yyyyMMdd'T'HHmmsszzz");
constexpr int nameTimeLength = 18;  // what nameTimeFormat writes

// The time, then a random part, so that two computers saving in the same millisecond write two
// files. A time not after the newest entry's (a clock set back, two saves in one millisecond) is
// taken as one millisecond after it, so that the names keep the order of the saves.
QString newEntryName(const historyHeader& header, const QStringList& files)
{
    QDateTime time = header.time.toUTC();
    if (!files.isEmpty()) {
        QDateTime newest = QDateTime::fromString(files.first().left(nameTimeLength), nameTimeFormat);
        newest.setTimeSpec(Qt::UTC);
        if (newest.isValid() && time <= newest)
            time = newest.addMSecs(1);
    }
    return time.toString(nameTimeFormat) + QLatin1Char('-') +
           QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, QLatin1Char('0')) + entrySuffix;
}

historyItem readItem(const targetContext& context, const QString& folder, const QString& fileName)
{
    historyItem item;
    item.fileName = fileName;
    const QString path = folder + QLatin1Char('/') + fileName;
    const fileAccess access = nativeFileAccess(context.machine, path);
    QFile file(path);
    QJsonParseError parseError{};
    if (access != fileAccess::allowed)
        item.problem = refusalReason(access);
    else if (!file.open(QIODevice::ReadOnly))
        item.problem = file.errorString();
    else if (file.size() > largestEntry)
        item.problem = QCoreApplication::translate("historyStore", "the file is too large");
    else {
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (!document.isObject())
            item.problem = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                      : QCoreApplication::translate("historyStore", "not a JSON object");
        else
            historyEntryFromJson(document.object(), item.entry, item.problem);
    }
    item.damaged = !item.problem.isEmpty();
    return item;
}
}  // namespace

QString historyFolder(const settingsCore& core, const targetContext& context)
{
    const QString configName = context.configFileName();
    const QString baseName = configName.left(configName.lastIndexOf(QLatin1Char('.')));
    return nativeFilePath(context.machine, core.configDirectory(context.machine) + baseName + QStringLiteral(".history"));
}

QList<historyItem> readHistory(const targetContext& context, const QString& folder)
{
    QList<historyItem> items;
    if (folder.isEmpty())
        return items;
    for (const QString& fileName : entryFiles(folder))
        items.append(readItem(context, folder, fileName));
    return items;
}

bool addHistoryEntry(const targetContext& context, const QString& folder, const historyHeader& header,
                     qsizetype changeCount, const historyChangeAt& changeAt, QString& problem)
{
    if (folder.isEmpty()) {
        problem = QCoreApplication::translate("historyStore", "the folder beside the configuration file cannot be reached");
        return false;
    }
    if (!QDir().mkpath(folder)) {
        problem = QCoreApplication::translate("historyStore", "the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QString path = folder + QLatin1Char('/') + newEntryName(header, entryFiles(folder));
    const fileAccess access = nativeFileAccess(context.machine, path);
    if (access != fileAccess::allowed) {
        problem = refusalReason(access);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeHistoryEntry(header, changeCount, changeAt, file) || !file.commit()) {
        problem = QCoreApplication::translate("historyStore", "%1 was not written: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    // The bound keeps the newest saves; a file that cannot be removed only waits for the next save.
    const QStringList files = entryFiles(folder);
    for (qsizetype index = historyBound; index < files.size(); ++index)
        QFile::remove(folder + QLatin1Char('/') + files.at(index));
    return true;
}
