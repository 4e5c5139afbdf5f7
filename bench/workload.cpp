#include "workload.h"

#include "benchPaths.h"
#include "sqliteHandles.h"

#include "machine/substitute/storeSchema.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <algorithm>

#include <sqlite3.h>

#include <cstdio>

namespace {
using editor = benchSetting::editor;
using storage = benchSetting::storage;

editor editorOf(int index)
{
    const int slot = index % 10;
    if (slot < 4)
        return editor::checkBox;
    if (slot < 6)
        return editor::comboBox;
    if (slot < 8)
        return editor::spinBox;
    return slot == 8 ? editor::lineEdit : editor::bits;
}

// Stored values before the run: numbers in the registry, texts in the file.
QString storedTextOf(editor kind, storage where)
{
    const bool inRegistry = where == storage::registry;
    switch (kind) {
    case editor::checkBox: return QStringLiteral("1");
    case editor::comboBox: return inRegistry ? QStringLiteral("2") : QStringLiteral("3");
    case editor::spinBox: return inRegistry ? QStringLiteral("500") : QStringLiteral("200");
    case editor::lineEdit: return inRegistry ? QStringLiteral("99") : QStringLiteral("stored text");
    case editor::bits: return inRegistry ? QStringLiteral("15") : QStringLiteral("0x000000f0");
    }
    return {};
}

QString editedTextOf(editor kind, bool inRegistry)
{
    switch (kind) {
    case editor::checkBox: return QStringLiteral("0");
    case editor::comboBox: return QStringLiteral("0");
    case editor::spinBox: return QStringLiteral("7");
    case editor::lineEdit: return inRegistry ? QStringLiteral("8") : QStringLiteral("edited text");
    case editor::bits: return QStringLiteral("0x000000a5");
    }
    return {};
}

void writeItemType(QXmlStreamWriter& xml, const benchSetting& setting)
{
    xml.writeStartElement(QStringLiteral("ItemType"));
    switch (setting.kind) {
    case editor::checkBox:
        xml.writeAttribute(QStringLiteral("Type"), QStringLiteral("CheckBox"));
        xml.writeStartElement(QStringLiteral("Value"));
        xml.writeAttribute(QStringLiteral("Default"), QStringLiteral("1"));
        xml.writeCharacters(QStringLiteral("0"));
        xml.writeEndElement();
        break;
    case editor::comboBox:
        xml.writeAttribute(QStringLiteral("Type"), QStringLiteral("ComboBox"));
        for (int entry = 0; entry < 4; ++entry) {
            xml.writeStartElement(QStringLiteral("Value"));
            if (entry == 1)
                xml.writeAttribute(QStringLiteral("Default"), QStringLiteral("1"));
            xml.writeCharacters(QStringLiteral("Choice %1").arg(entry));
            xml.writeEndElement();
        }
        break;
    case editor::spinBox:
        xml.writeAttribute(QStringLiteral("Type"), QStringLiteral("SpinBox"));
        xml.writeAttribute(QStringLiteral("Min"), QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("Max"), QStringLiteral("1000"));
        xml.writeStartElement(QStringLiteral("Value"));
        xml.writeAttribute(QStringLiteral("Default"), QStringLiteral("1"));
        xml.writeCharacters(QStringLiteral("10"));
        xml.writeEndElement();
        break;
    case editor::lineEdit:
        xml.writeAttribute(QStringLiteral("Type"), QStringLiteral("LineEdit"));
        // Registry values are numbers, so those line edits take integers only.
        if (setting.registryKey.isEmpty()) {
            xml.writeAttribute(QStringLiteral("Format"), QStringLiteral("Str"));
            xml.writeTextElement(QStringLiteral("Value"), QStringLiteral("default text"));
        } else {
            xml.writeAttribute(QStringLiteral("Format"), QStringLiteral("Int"));
            xml.writeAttribute(QStringLiteral("Min"), QStringLiteral("0"));
            xml.writeAttribute(QStringLiteral("Max"), QStringLiteral("100000"));
            xml.writeTextElement(QStringLiteral("Value"), QStringLiteral("42"));
        }
        break;
    case editor::bits:
        xml.writeAttribute(QStringLiteral("Type"), QStringLiteral("Bits"));
        xml.writeAttribute(QStringLiteral("Number"), QStringLiteral("8"));
        xml.writeAttribute(QStringLiteral("Prefix"), QStringLiteral("bit "));
        xml.writeAttribute(QStringLiteral("Default"), QStringLiteral("0"));
        break;
    }
    xml.writeEndElement();
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool bindAndStep(sqlite3_stmt* statement, const QByteArray& key, const QByteArray& name, int type, const QByteArray& data)
{
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 3, type);
    sqlite3_bind_blob(statement, 4, data.constData(), int(data.size()), SQLITE_TRANSIENT);
    return sqlite3_step(statement) == SQLITE_DONE;
}

QByteArray dwordBytes(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}
}  // namespace

workload::workload(int settingCount, int settingsPerPage)
    : settingsPerPage(settingsPerPage), settingsPerPageGroup(std::min(settingsPerGroup, settingsPerPage))
{
    list.reserve(settingCount);
    for (int i = 0; i < settingCount; ++i) {
        benchSetting setting;
        setting.kind = editorOf(i);
        // Whole groups share their storage, so every editor kind meets every storage.
        const int group = i / settingsPerGroup;
        const bool inRegistry = group % 2 == 0;
        setting.name = QStringLiteral("Setting %1").arg(i);
        setting.mangledName = QStringLiteral("benchSetting%1").arg(i);
        setting.genName = QStringLiteral("Setting%1").arg(i);
        if (inRegistry)
            setting.registryKey = QStringLiteral("OGL_Setting%1").arg(i);
        setting.binary = setting.kind == editor::bits;
        if (group % 4 == 0)
            setting.storedIn = storage::registry;
        else if (group % 4 == 1)
            setting.storedIn = storage::configFile;
        if (setting.storedIn != storage::nowhere)
            setting.storedText = storedTextOf(setting.kind, setting.storedIn);
        setting.editedText = editedTextOf(setting.kind, inRegistry);
        list.push_back(setting);
    }
}

int workload::pageCount() const { return int((list.size() + settingsPerPage - 1) / settingsPerPage); }

QByteArray workload::descriptionXml() const
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("DriverOptions"));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const benchSetting& setting = list[i];
        // Every page boundary is a group boundary too: close the group, then the page.
        if (i > 0 && i % settingsPerPageGroup == 0)
            xml.writeEndElement();
        if (i > 0 && i % settingsPerPage == 0)
            xml.writeEndElement();
        if (i % settingsPerPage == 0) {
            const int page = int(i / settingsPerPage);
            xml.writeStartElement(QStringLiteral("Tab"));
            xml.writeAttribute(QStringLiteral("Name"), QStringLiteral("Page %1").arg(page));
            xml.writeAttribute(QStringLiteral("GenName"), QStringLiteral("Page%1").arg(page));
        }
        if (i % settingsPerPageGroup == 0) {
            xml.writeStartElement(QStringLiteral("Group"));
            xml.writeAttribute(QStringLiteral("Name"), QStringLiteral("Group %1").arg(i / settingsPerPageGroup));
            xml.writeAttribute(QStringLiteral("Orientation"), QStringLiteral("Vert"));
        }
        xml.writeStartElement(QStringLiteral("Item"));
        xml.writeAttribute(QStringLiteral("Name"), setting.name);
        xml.writeAttribute(QStringLiteral("MangledName"), setting.mangledName);
        xml.writeAttribute(QStringLiteral("GenName"), setting.genName);
        if (!setting.registryKey.isEmpty()) {
            xml.writeAttribute(QStringLiteral("RegistryKey"), setting.registryKey);
            xml.writeAttribute(QStringLiteral("RegistryType"),
                               setting.binary ? QStringLiteral("REG_BINARY") : QStringLiteral("REG_DWORD"));
        }
        writeItemType(xml, setting);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return text;
}

QByteArray workload::configXml() const
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartElement(QStringLiteral("OpenGL"));
    xml.writeStartElement(QStringLiteral("Private"));
    for (const benchSetting& setting : list) {
        if (setting.storedIn == storage::configFile)
            xml.writeTextElement(setting.mangledName, setting.storedText);
    }
    xml.writeEndDocument();
    return text;
}

bool workload::writeStore(const QString& registryFile) const
{
    const sqliteDatabase db = openDatabase(QFile::encodeName(registryFile), true);
    if (!db || !executeSql(db.get(), "PRAGMA synchronous = OFF") || !executeSql(db.get(), storeSchema)
        || !executeSql(db.get(), "BEGIN")) {
        std::fprintf(stderr, "cannot create the machine store %s\n", qPrintable(registryFile));
        return false;
    }
    const QByteArray key = adapterKey.toLatin1();
    const QByteArray versionKey = QByteArrayLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
    const sqliteQuery addKey = prepareQuery(db.get(), "INSERT INTO registry_key VALUES (?1)");
    const sqliteQuery addDevice =
        prepareQuery(db.get(), "INSERT INTO display_device (number, name, description, flags, key)"
                               " VALUES (0, '\\\\.\\DISPLAY1', 'Benchmark Graphics', 5, ?1)");
    const sqliteQuery addValue = prepareQuery(db.get(), "INSERT INTO registry_value VALUES (?1, ?2, ?3, ?4)");
    bool written = addKey && addDevice && addValue;
    for (const QByteArray& path : {key, versionKey}) {
        sqlite3_reset(addKey.get());
        sqlite3_bind_text(addKey.get(), 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
        written = written && sqlite3_step(addKey.get()) == SQLITE_DONE;
    }
    const QByteArray deviceKey = QByteArrayLiteral("\\Registry\\Machine\\") + key;
    sqlite3_bind_text(addDevice.get(), 1, deviceKey.constData(), int(deviceKey.size()), SQLITE_TRANSIENT);
    written = written && sqlite3_step(addDevice.get()) == SQLITE_DONE;
    written = written && bindAndStep(addValue.get(), versionKey, "SystemRoot", 1, QByteArray("C:\\Windows", 11));
    for (const benchSetting& setting : list) {
        if (setting.storedIn != storage::registry)
            continue;
        written = written && bindAndStep(addValue.get(), key, setting.registryKey.toLatin1(), setting.binary ? 3 : 4,
                                         dwordBytes(setting.storedText.toUInt()));
    }
    if (!written || !executeSql(db.get(), "COMMIT")) {
        std::fprintf(stderr, "cannot fill the machine store: %s\n", sqlite3_errmsg(db.get()));
        return false;
    }
    return true;
}

bool workload::writeFiles(const benchPaths& paths) const
{
    for (const QString& folder : {paths.workFolder, paths.windowsFolder, paths.floorFolder}) {
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
            return false;
        }
    }
    return writeFile(paths.descriptionFile(), descriptionXml()) && writeFile(paths.configFile(), configXml())
        && writeStore(paths.registryFile) && QFile::copy(paths.registryFile, paths.floorRegistryFile);
}
