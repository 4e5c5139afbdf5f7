/*
 * Turns the record of one save into JSON and back. Writing streams through indentedJson, which
 * puts members down in the order given, so the calls themselves keep the keys sorted. Reading
 * starts from a parsed object and takes it field by field, stopping at the first that fails and
 * handing its reason up through `problem`. The two directions share no table of keys: a key
 * renamed in one must be renamed in the other.
 */
#include "export/historyEntry.h"

#include "export/indentedJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonValue>

namespace {
const QString formatKey = QStringLiteral("drvTunerHistory");
// Compared for equality on reading, so raising it makes entries written with the earlier number
// refused.
constexpr int formatVersion = 1;

void writeChange(indentedJson& json, const historyChange& change)
{
    json.beginObject();
    json.key("mangledName");
    json.string(change.mangledName);
    json.key("name");
    json.string(change.name);
    json.key("newStored");
    // A null text becomes JSON null and an empty one "", which keeps "nothing stored" apart from
    // "stored, but empty".
    json.textOrNull(change.newStored);
    json.key("newValueText");
    json.string(change.newValueText);
    json.key("oldStored");
    json.textOrNull(change.oldStored);
    json.key("oldValueText");
    json.string(change.oldValueText);
    json.key("place");
    json.string(change.place);
    json.key("registryType");
    json.number(change.registryType);
    json.key("where");
    json.string(change.inRegistry ? u"registry" : u"file");
    json.endObject();
}

bool stringField(const QJsonObject& object, const QString& key, QString& out, QString& problem)
{
    // A missing key yields an undefined value, which is no string either, so one check covers both
    // cases; `out` is then left as it was.
    const QJsonValue value = object.value(key);
    if (!value.isString()) {
        problem = QCoreApplication::translate("historyEntry", "\"%1\" is missing or not a text").arg(key);
        return false;
    }
    out = value.toString();
    return true;
}

// Only an explicit null counts as nothing stored. A missing key is undefined, not null, and falls
// through to stringField, which refuses it.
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
    // Checked before the comparison below, which would otherwise take any unknown word for "file".
    if (where != QLatin1String("registry") && where != QLatin1String("file")) {
        problem = QCoreApplication::translate("historyEntry", "\"where\" is neither registry nor file");
        return false;
    }
    change.inRegistry = where == QLatin1String("registry");
    change.registryType = object.value(QStringLiteral("registryType")).toInt();
    return true;
}
}  // namespace

// Written straight: building a QJsonObject per change cost more than the save itself.
bool writeHistoryEntry(const historyHeader& header, qsizetype changeCount, const historyChangeAt& changeAt,
                       QIODevice& device)
{
    indentedJson json(device);
    json.beginObject();
    json.key("adapter");
    json.string(header.adapter);
    json.key("changes");
    json.beginArray();
    for (qsizetype index = 0; index < changeCount; ++index) {
        // Puts the comma and indent before the change's brace; beginObject writes neither.
        json.arrayItem();
        writeChange(json, changeAt(index));
    }
    json.endArray();
    json.key("computer");
    json.string(header.computer);
    // Must spell the same key as formatKey, by which reading recognises an entry.
    json.key("drvTunerHistory");
    json.number(formatVersion);
    json.key("program");
    json.string(header.program);
    json.key("target");
    json.string(header.target);
    json.key("time");
    // In UTC the text ends in "Z": 14:30:00.250 two hours ahead of UTC is written as
    // 12:30:00.250Z.
    json.string(header.time.toUTC().toString(Qt::ISODateWithMs));
    json.key("user");
    json.string(header.user);
    json.endObject();
    // A refused write is remembered by indentedJson, so asking once here covers the whole entry.
    return json.finished();
}

// readItem in the history store judges damage by `problem` alone, so each failure has to set it
// and success must leave it untouched. After a failure `entry` may be partly filled.
bool historyEntryFromJson(const QJsonObject& object, historyEntry& entry, QString& problem)
{
    // toInt gives 0 for a missing key or a value that is no number, so this also refuses JSON that
    // is no history entry.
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
            // changeFromJson has already given its own reason; a value that is no object never
            // reached it.
            if (!value.isObject())
                problem = QCoreApplication::translate("historyEntry", "a change is not an object");
            return false;
        }
        entry.changes.append(change);
    }
    return true;
}
