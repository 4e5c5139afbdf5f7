/*
 * Saves edited settings to two places: those without a registry key go to the XML configuration
 * file, the others to the SQLite registry table. The constructor prepares one upsert statement
 * that each save reuses, and save calls writeRegistry before committing the file.
 */
#include "floorSave.h"

#include "benchPaths.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <sqlite3.h>

floorSave::floorSave(const benchPaths& paths, const QString& adapterKey)
    : configPath(paths.floorConfigFile()),
      key(adapterKey.toLatin1()),
      db(openDatabase(QFile::encodeName(paths.floorRegistryFile), false))
{
    // The same durability as the panel's machine store.
    if (db && executeSql(db.get(), "PRAGMA synchronous = FULL"))
        upsert = prepareQuery(db.get(), "INSERT INTO registry_value (key, name, type, data) VALUES (?1, ?2, ?3, ?4)"
                                        " ON CONFLICT (key, name) DO UPDATE SET type = excluded.type, data = excluded.data");
}

bool floorSave::save(const std::vector<benchSetting>& settings, const QList<QPair<QString, QString>>& carriedOver)
{
    QSaveFile file(configPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormattingIndent(4);
    // Formatting would start the file with an empty line; the panel's file starts with the root.
    xml.writeStartElement(QStringLiteral("OpenGL"));
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("Private"));
    for (const auto& element : carriedOver)
        xml.writeTextElement(element.first, element.second);
    for (const benchSetting& setting : settings) {
        if (setting.registryKey.isEmpty())
            xml.writeTextElement(setting.mangledName, setting.editedText);
    }
    xml.writeEndDocument();
    // Kept in a variable so that commit() runs either way: when the registry fails, the file is
    // still replaced and the result is false.
    const bool registryWritten = writeRegistry(settings);
    return file.commit() && registryWritten;
}

bool floorSave::writeRegistry(const std::vector<benchSetting>& settings)
{
    // IMMEDIATE takes the write lock here, so a competing writer shows up before any row is
    // written.
    if (!upsert || !executeSql(db.get(), "BEGIN IMMEDIATE"))
        return false;
    bool written = true;
    for (const benchSetting& setting : settings) {
        if (setting.registryKey.isEmpty())
            continue;
        bool unsignedText = false;
        quint32 number = setting.editedText.toUInt(&unsignedText, 0);
        if (!unsignedText)
            number = quint32(setting.editedText.toInt(nullptr, 0));
        unsigned char data[4];
        // The byte order readRegistry decodes: 298 is stored as 2A 01 00 00.
        qToLittleEndian(number, data);
        const QByteArray name = setting.registryKey.toLatin1();
        // A statement that has been stepped must be reset before SQLite accepts new bindings.
        sqlite3_reset(upsert.get());
        sqlite3_bind_text(upsert.get(), 1, key.constData(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert.get(), 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert.get(), 3, setting.binary ? 3 : 4);
        sqlite3_bind_blob(upsert.get(), 4, data, 4, SQLITE_TRANSIENT);
        // The step stands left of && so it runs for each setting, and one failure keeps the result
        // false and rolls back them all.
        written = sqlite3_step(upsert.get()) == SQLITE_DONE && written;
    }
    sqlite3_reset(upsert.get());
    return executeSql(db.get(), written ? "COMMIT" : "ROLLBACK") && written;
}
