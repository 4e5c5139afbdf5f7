#include "export/historyEntry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonValue>

namespace {
const QString formatKey = QStringLiteral("drvTunerHistory");
constexpr int formatVersion = 1;

// A stored value: absent (none stood there) is written as null.
QJsonValue storedJson(const QString& stored) { return stored.isNull() ? QJsonValue() : QJsonValue(stored); }

QJsonObject changeJson(const historyChange& change)
{
    return {{QStringLiteral("mangledName"), change.mangledName},
            {QStringLiteral("name"), change.name},
            {QStringLiteral("where"), change.inRegistry ? QStringLiteral("registry") : QStringLiteral("file")},
            {QStringLiteral("place"), change.place},
            {QStringLiteral("registryType"), change.registryType},
            {QStringLiteral("oldValueText"), change.oldValueText},
            {QStringLiteral("newValueText"), change.newValueText},
            {QStringLiteral("oldStored"), storedJson(change.oldStored)},
            {QStringLiteral("newStored"), storedJson(change.newStored)}};
}

bool stringField(const QJsonObject& object, const QString& key, QString& out, QString& problem)
{
    const QJsonValue value = object.value(key);
    if (!value.isString()) {
        problem = QCoreApplication::translate("historyEntry", "\"%1\" is missing or not a text").arg(key);
        return false;
    }
    out = value.toString();
    return true;
}

bool storedField(const QJsonObject& object, const QString& key, QString& out, QString& problem)
{
    const QJsonValue value = object.value(key);
    if (value.isNull()) {
        out = QString();
        return true;
    }
    return stringField(object, key, out, problem);
}

bool changeFromJson(const QJsonObject& object, historyChange& change, QString& problem)
{
    QString where;
    if (!stringField(object, QStringLiteral("mangledName"), change.mangledName, problem) ||
        !stringField(object, QStringLiteral("name"), change.name, problem) ||
        !stringField(object, QStringLiteral("where"), where, problem) ||
        !stringField(object, QStringLiteral("place"), change.place, problem) ||
        !stringField(object, QStringLiteral("oldValueText"), change.oldValueText, problem) ||
        !stringField(object, QStringLiteral("newValueText"), change.newValueText, problem) ||
        !storedField(object, QStringLiteral("oldStored"), change.oldStored, problem) ||
        !storedField(object, QStringLiteral("newStored"), change.newStored, problem))
        return false;
    if (where != QLatin1String("registry") && where != QLatin1String("file")) {
        problem = QCoreApplication::translate("historyEntry", "\"where\" is neither registry nor file");
        return false;
    }
    change.inRegistry = where == QLatin1String("registry");
    change.registryType = object.value(QStringLiteral("registryType")).toInt();
    return true;
}
}  // namespace

QJsonObject historyEntryJson(const historyEntry& entry)
{
    QJsonArray changes;
    for (const historyChange& change : entry.changes)
        changes.append(changeJson(change));
    return {{formatKey, formatVersion},
            {QStringLiteral("time"), entry.time.toUTC().toString(Qt::ISODateWithMs)},
            {QStringLiteral("program"), entry.program},
            {QStringLiteral("user"), entry.user},
            {QStringLiteral("computer"), entry.computer},
            {QStringLiteral("adapter"), entry.adapter},
            {QStringLiteral("target"), entry.target},
            {QStringLiteral("changes"), changes}};
}

bool historyEntryFromJson(const QJsonObject& object, historyEntry& entry, QString& problem)
{
    if (object.value(formatKey).toInt() != formatVersion) {
        problem = QCoreApplication::translate("historyEntry", "not a history entry of format %1").arg(formatVersion);
        return false;
    }
    QString time;
    if (!stringField(object, QStringLiteral("time"), time, problem) ||
        !stringField(object, QStringLiteral("program"), entry.program, problem) ||
        !stringField(object, QStringLiteral("user"), entry.user, problem) ||
        !stringField(object, QStringLiteral("computer"), entry.computer, problem) ||
        !stringField(object, QStringLiteral("adapter"), entry.adapter, problem) ||
        !stringField(object, QStringLiteral("target"), entry.target, problem))
        return false;
    entry.time = QDateTime::fromString(time, Qt::ISODateWithMs);
    if (!entry.time.isValid()) {
        problem = QCoreApplication::translate("historyEntry", "\"time\" is not a time");
        return false;
    }
    const QJsonValue changes = object.value(QStringLiteral("changes"));
    if (!changes.isArray()) {
        problem = QCoreApplication::translate("historyEntry", "\"changes\" is missing or not a list");
        return false;
    }
    entry.changes.clear();
    for (const QJsonValue& value : changes.toArray()) {
        historyChange change;
        if (!value.isObject() || !changeFromJson(value.toObject(), change, problem)) {
            if (!value.isObject())
                problem = QCoreApplication::translate("historyEntry", "a change is not an object");
            return false;
        }
        entry.changes.append(change);
    }
    return true;
}
