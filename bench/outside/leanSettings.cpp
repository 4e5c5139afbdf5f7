/*
 * Reads a driver description into a flat list of settings, gives them their stored values and
 * writes changes back to a SQLite registry and an XML configuration file. loadLeanValues joins the
 * three sources; setLeanValue then edits one setting in memory and marks it, and saveLeanValues
 * writes by those marks. Loading has to come before saving, because the configuration file is
 * rebuilt from the settings list alone. Values are held as text throughout and become 32-bit
 * numbers only at the registry.
 */
#include "leanSettings.h"

#include <pugixml.hpp>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace {
struct databaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
struct statementFinisher {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using databaseHandle = std::unique_ptr<sqlite3, databaseCloser>;
using statementHandle = std::unique_ptr<sqlite3_stmt, statementFinisher>;

// The result of opening is not looked at here: a failed open makes the following prepare yield a
// null statement, which the callers test. Without the create flag, a missing database is not made
// anew.
databaseHandle openDatabase(const std::string& file)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    return databaseHandle(database);
}

statementHandle prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return statementHandle(statement);
}

// Always ten characters, as in 0x000000ff for 255, so equal numbers give equal texts when values
// are compared.
std::string hexText(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

std::string defaultOf(const pugi::xml_node& type, const std::string& kind)
{
    // A non-zero Default means all 32 bits set, anything else none.
    if (kind == "Bits")
        return type.attribute("Default").as_int() != 0 ? hexText(0xffffffffu) : hexText(0);
    if (kind == "ComboBox") {
        // The value is the position of the entry carrying a Default attribute, counted from 0: on
        // the third of three it is "2". The last one marked wins, and with none marked it is "0".
        int index = 0, found = 0;
        for (pugi::xml_node value = type.child("Value"); value; value = value.next_sibling("Value"), ++index)
            if (value.attribute("Default"))
                found = index;
        return std::to_string(found);
    }
    const pugi::xml_node first = type.child("Value");
    if (kind == "LineEdit")
        return first.text().get();
    if (kind == "SpinBox")
        return first.attribute("Default") ? first.text().get() : type.attribute("Min").value();
    // Remaining kinds are on or off: "1" takes both a Default attribute and a text other than "0".
    // Without a Value element the null node has neither, giving "0".
    return first.attribute("Default") && std::string(first.text().get()) != "0" ? "1" : "0";
}

void collect(const pugi::xml_node& parent, const std::string& page, std::vector<leanSetting>& settings)
{
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
        const std::string element = node.name();
        if (element == "Item") {
            leanSetting setting;
            const pugi::xml_node type = node.child("ItemType");
            setting.page = page;
            setting.name = node.attribute("Name").value();
            setting.mangledName = node.attribute("MangledName").value();
            setting.registryKey = node.attribute("RegistryKey").value();
            setting.binary = std::string(node.attribute("RegistryType").value()) == "REG_BINARY";
            setting.kind = type.attribute("Type").value();
            setting.defaultText = defaultOf(type, setting.kind);
            settings.push_back(std::move(setting));
        } else if (element == "Group" || element == "Layout") {
            // Groups and layouts may nest to any depth; their settings join the same list in
            // document order, under the name of the outer page. Other elements are passed over.
            collect(node, page, settings);
        }
    }
}

// Turns a registry number into the text form defaultOf uses, so that the two compare equal.
// Numbers outside bit fields and check boxes are read as signed: 0xffffffff becomes "-1".
std::string registryText(const leanSetting& setting, unsigned number)
{
    if (setting.kind == "Bits")
        return hexText(number);
    if (setting.kind == "CheckBox")
        return number != 0 ? "1" : "0";
    return std::to_string(static_cast<int>(number));
}

unsigned numberOf(const leanSetting& setting)
{
    // Base 0 takes both the hexadecimal text of bit fields and plain decimals. Parsing in 64 bits
    // lets 0xffffffff fit, and "-1" converts to the same 32 bits.
    return static_cast<unsigned>(std::strtoll(setting.value.c_str(), nullptr, 0));
}
}  // namespace

bool readLeanDescription(const std::string& file, std::vector<leanSetting>& settings)
{
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        return false;
    for (pugi::xml_node page = document.child("DriverOptions").child("Tab"); page; page = page.next_sibling("Tab"))
        collect(page, page.attribute("Name").value(), settings);
    return true;
}

bool readLeanRegistry(const std::string& database, const std::string& adapterKey, std::map<std::string, unsigned>& values)
{
    databaseHandle connection = openDatabase(database);
    // Declared after the connection and so destroyed before it; sqlite3_close refuses to close a
    // connection that still has statements.
    statementHandle query = prepare(connection.get(), "SELECT name, data FROM registry_value WHERE key = ?1");
    if (!query)
        return false;
    sqlite3_bind_text(query.get(), 1, adapterKey.c_str(), -1, SQLITE_STATIC);
    while (sqlite3_step(query.get()) == SQLITE_ROW) {
        unsigned number = 0;
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(query.get(), 1));
        const int size = sqlite3_column_bytes(query.get(), 1);
        // Bytes are stored lowest first, so the loop runs down from the fourth, or from the last
        // of a shorter value: 10 27 00 00 and 10 27 both give 0x2710, or 10000. An empty value
        // skips the loop and gives 0.
        for (int i = size < 4 ? size - 1 : 3; i >= 0; --i)
            number = number << 8 | bytes[i];
        values[reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0))] = number;
    }
    return true;
}

bool loadLeanValues(const leanFolders& folders, std::vector<leanSetting>& settings)
{
    std::map<std::string, unsigned> registry;
    if (!readLeanDescription(folders.description, settings) || !readLeanRegistry(folders.registry, folders.adapterKey, registry))
        return false;
    pugi::xml_document config;
    // A file that is missing or unreadable is no error: the lookups below then find nothing and
    // the defaults stand.
    config.load_file(folders.config.c_str());
    // The texts are pointers into config, which must outlive this map. If an element occurs twice,
    // emplace keeps the first.
    std::unordered_map<std::string, const char*> stored;
    for (pugi::xml_node element = config.child("OpenGL").child("Private").first_child(); element;
         element = element.next_sibling())
        stored.emplace(element.name(), element.text().get());
    for (leanSetting& setting : settings) {
        setting.value = setting.defaultText;
        const auto value = setting.registryKey.empty() ? registry.end() : registry.find(setting.registryKey);
        const auto element = stored.find(setting.mangledName);
        if (value != registry.end()) {
            setting.value = registryText(setting, value->second);
        } else if (element != stored.end()) {
            setting.value = element->second;
            setting.fromFile = true;
        }
    }
    return true;
}

bool setLeanValue(leanSetting& setting, const std::string& text)
{
    if (setting.kind != "LineEdit") {
        char* end = nullptr;
        std::strtoll(text.c_str(), &end, 0);
        // The whole text must be a number: "12x" stops at the x and is refused. Empty text needs
        // its own test, since parsing it also ends at the terminator.
        if (text.empty() || *end != '\0')
            return false;
    }
    // Setting the text a value already has leaves it unmarked, so saving does not write it to the
    // registry.
    if (setting.value != text) {
        setting.value = text;
        setting.changed = true;
    }
    return true;
}

bool saveLeanValues(const leanFolders& folders, const std::vector<leanSetting>& settings)
{
    databaseHandle connection = openDatabase(folders.registry);
    statementHandle write =
        prepare(connection.get(), "INSERT OR REPLACE INTO registry_value (key, name, type, data) VALUES (?1, ?2, ?3, ?4)");
    // IMMEDIATE takes the write lock at the start, so a busy database is noticed before any row is
    // written.
    if (!write || sqlite3_exec(connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    pugi::xml_document config;
    pugi::xml_node stored = config.append_child("OpenGL").append_child("Private");
    for (const leanSetting& setting : settings) {
        if (setting.registryKey.empty()) {
            // The file is written afresh, so values it held before must be repeated along with the
            // changed ones; settings at their default are left out.
            if (setting.fromFile || setting.changed)
                stored.append_child(setting.mangledName.c_str()).text().set(setting.value.c_str());
            continue;
        }
        if (!setting.changed)
            continue;
        const unsigned number = numberOf(setting);
        // Lowest byte first whatever the machine's own order, matching readLeanRegistry: 10000
        // becomes 10 27 00 00.
        const unsigned char bytes[4] = {static_cast<unsigned char>(number), static_cast<unsigned char>(number >> 8),
                                        static_cast<unsigned char>(number >> 16), static_cast<unsigned char>(number >> 24)};
        sqlite3_bind_text(write.get(), 1, folders.adapterKey.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(write.get(), 2, setting.registryKey.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(write.get(), 3, setting.binary ? 3 : 4);
        sqlite3_bind_blob(write.get(), 4, bytes, 4, SQLITE_TRANSIENT);
        // Returning here closes the connection with its transaction open, which rolls back the
        // rows already written.
        if (sqlite3_step(write.get()) != SQLITE_DONE)
            return false;
        // A statement must be reset before it can be bound and stepped again for the next setting.
        sqlite3_reset(write.get());
    }
    // The file is saved only after the commit succeeded. If saving it fails, the result is false
    // although the registry changes are in.
    return sqlite3_exec(connection.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK
        && config.save_file(folders.config.c_str(), "    ");
}
