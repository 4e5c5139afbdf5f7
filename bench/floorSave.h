#pragma once

#include "benchSetting.h"
#include "sqliteHandles.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

struct benchPaths;

// What the panel's save writes, with nothing but Qt and SQLite: the configuration file with
// QXmlStreamWriter, replaced only once written whole (QSaveFile, as the panel does), and the
// registry values in one SQLite transaction on a connection kept open between saves.
class floorSave {
public:
    floorSave(const benchPaths& paths, const QString& adapterKey);

    bool save(const std::vector<benchSetting>& settings, const QList<QPair<QString, QString>>& carriedOver);

private:
    bool writeRegistry(const std::vector<benchSetting>& settings);

    QString configPath;
    QByteArray key;
    sqliteDatabase db;
    sqliteQuery upsert;
};
