#pragma once

#include <map>
#include <string>
#include <vector>

// The same work as the command line's, written plainly on pugixml and SQLite: the limit each
// command is measured against. No checks beyond what the work itself needs.
struct leanSetting {
    std::string page;
    std::string name;
    std::string mangledName;
    std::string registryKey;  // empty: the configuration file
    std::string kind;         // the ItemType's Type
    bool binary = false;
    std::string defaultText;
    std::string value;        // value text, as the panel stores it
    bool fromFile = false;    // the value came from the previous configuration file
    bool changed = false;
};

struct leanFolders {
    std::string description;  // the description file
    std::string registry;     // the machine store's registry database
    std::string adapterKey;
    std::string config;       // the configuration file
};

// Reads the description's settings; false when it is not XML.
bool readLeanDescription(const std::string& file, std::vector<leanSetting>& settings);
// Registry values of the adapter key by value name (one query), each as its 32-bit number.
bool readLeanRegistry(const std::string& database, const std::string& adapterKey, std::map<std::string, unsigned>& values);
// Gives every setting its value: the registry's, else the configuration file's, else the default.
bool loadLeanValues(const leanFolders& folders, std::vector<leanSetting>& settings);
// Sets one value text; false when a number does not parse.
bool setLeanValue(leanSetting& setting, const std::string& text);
// Writes the changed registry values in one transaction and the configuration file.
bool saveLeanValues(const leanFolders& folders, const std::vector<leanSetting>& settings);
