// drvTunerLeanCli: each command line command's work done plainly on pugixml and SQLite, and the
// two reads the panel's limit adds to an empty window.
//   drvTunerLeanCli parse DESCRIPTION
//   drvTunerLeanCli registry DATABASE ADAPTER_KEY
//   drvTunerLeanCli COMMAND DESCRIPTION DATABASE ADAPTER_KEY CONFIG_FILE [ARGUMENT]
// with COMMAND one of list, get NAME, set NAME=VALUE, apply PROFILE, diff PROFILE, export FILE,
// defaults, check.
#include "leanSettings.h"

#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
// The last column tells whether the value differs from the default, compared as text: "01" against
// a default of "1" prints yes.
void printSetting(const leanSetting& setting)
{
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", setting.page.c_str(), setting.name.c_str(), setting.mangledName.c_str(),
                setting.kind.c_str(), setting.value.c_str(), setting.value == setting.defaultText ? "no" : "yes");
}

// The pointer leads into the vector, so it holds only while the vector is not resized; null when
// no setting has the name.
leanSetting* named(std::vector<leanSetting>& settings, const std::string& name)
{
    for (leanSetting& setting : settings)
        if (setting.mangledName == name)
            return &setting;
    return nullptr;
}

bool readProfile(const std::string& file, std::map<std::string, std::string>& values)
{
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        return false;
    // A missing root gives a null node and no entries, so any well-formed XML counts as a profile,
    // if an empty one. When a name occurs twice, the later value wins.
    for (pugi::xml_node entry = document.child("drvTunerProfile").child("Setting"); entry;
         entry = entry.next_sibling("Setting"))
        values[entry.attribute("MangledName").value()] = entry.attribute("Value").value();
    return true;
}

// Applies a profile's values; prints each change when `show`.
bool applyProfile(const std::string& file, std::vector<leanSetting>& settings, bool show)
{
    std::map<std::string, std::string> values;
    if (!readProfile(file, values))
        return false;
    for (leanSetting& setting : settings) {
        const auto value = values.find(setting.mangledName);
        // Settings the profile leaves out, or that already have its value, stay as they are;
        // profile names that match no setting are ignored.
        if (value == values.end() || value->second == setting.value)
            continue;
        // Printed before the value is set, while the old text is still there.
        if (show)
            std::printf("%s: %s -> %s\n", setting.mangledName.c_str(), setting.value.c_str(), value->second.c_str());
        // Stops at the first value that does not parse. Earlier settings are then already changed
        // in memory, but runCommand saves only after a true result, so the files keep their state.
        if (!setLeanValue(setting, value->second))
            return false;
    }
    return true;
}

// Writes every setting, defaults included, under the element and attribute names readProfile looks
// for, so an export can later be given to apply or diff.
bool exportProfile(const std::string& file, const std::vector<leanSetting>& settings)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("drvTunerProfile");
    root.append_attribute("version") = "1";
    root.append_attribute("target") = "OpenGL";
    for (const leanSetting& setting : settings) {
        pugi::xml_node entry = root.append_child("Setting");
        entry.append_attribute("MangledName") = setting.mangledName.c_str();
        entry.append_attribute("Name") = setting.name.c_str();
        entry.append_attribute("Value") = setting.value.c_str();
    }
    return document.save_file(file.c_str(), "    ");
}

// A description's author's check: every setting named once and given an editor.
bool checkDescription(const std::vector<leanSetting>& settings)
{
    std::set<std::string> names;
    bool fine = true;
    for (const leanSetting& setting : settings) {
        // The insertion comes first in the condition, so a name is recorded even when its setting
        // has no editor. The loop goes on after a finding and prints each one.
        if (!names.insert(setting.mangledName).second || setting.kind.empty()) {
            std::printf("%s: named twice or without an editor\n", setting.mangledName.c_str());
            fine = false;
        }
    }
    return fine;
}

// Returns the process's exit status: 0 when done, 1 when the work failed, 2 for an unknown
// command. The values are loaded before the command is told apart, so unreadable files give 1 even
// for an unknown name.
int runCommand(const std::string& command, const leanFolders& folders, const std::string& argument)
{
    std::vector<leanSetting> settings;
    // Needs the description alone, so it runs before the registry and the configuration file are
    // read.
    if (command == "check") {
        if (!readLeanDescription(folders.description, settings))
            return 1;
        return checkDescription(settings) ? 0 : 1;
    }
    if (!loadLeanValues(folders, settings))
        return 1;
    if (command == "list") {
        for (const leanSetting& setting : settings)
            printSetting(setting);
        return 0;
    }
    if (command == "get" || command == "set") {
        // Splits at the first equals sign: "A=1" gives the name "A" and the value "1", and a value
        // may hold further signs. For get without a sign, the position is npos and the whole
        // argument is the name.
        const std::size_t equals = argument.find('=');
        leanSetting* setting = named(settings, argument.substr(0, equals));
        if (setting == nullptr)
            return 1;
        if (command == "get") {
            printSetting(*setting);
            return 0;
        }
        return setLeanValue(*setting, argument.substr(equals + 1)) && saveLeanValues(folders, settings) ? 0 : 1;
    }
    if (command == "apply")
        return applyProfile(argument, settings, false) && saveLeanValues(folders, settings) ? 0 : 1;
    // Changes the settings in memory only and never saves them. The status is 0 whether or not
    // there were differences.
    if (command == "diff")
        return applyProfile(argument, settings, true) ? 0 : 1;
    if (command == "export")
        return exportProfile(argument, settings) ? 0 : 1;
    if (command == "defaults") {
        // Only settings away from their default become marked as changed, and only those are then
        // written to the registry.
        for (leanSetting& setting : settings)
            setLeanValue(setting, setting.defaultText);
        return saveLeanValues(folders, settings) ? 0 : 1;
    }
    std::fprintf(stderr, "unknown command %s\n", command.c_str());
    return 2;
}
}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Loads the document and drops it, which leaves the cost of parsing alone to be timed.
    if (arguments.size() == 2 && arguments[0] == "parse") {
        pugi::xml_document document;
        return document.load_file(arguments[1].c_str()) ? 0 : 1;
    }
    if (arguments.size() == 3 && arguments[0] == "registry") {
        std::map<std::string, unsigned> values;
        return readLeanRegistry(arguments[1], arguments[2], values) ? 0 : 1;
    }
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: drvTunerLeanCli COMMAND DESCRIPTION DATABASE ADAPTER_KEY CONFIG_FILE [ARGUMENT]\n");
        return 2;
    }
    // The braces fill leanFolders in member order: description, registry, adapter key,
    // configuration file. A missing argument arrives as an empty string.
    return runCommand(arguments[0], {arguments[1], arguments[2], arguments[3], arguments[4]},
                      arguments.size() > 5 ? arguments[5] : std::string());
}
