#include "machine/deviceMapAdapters.h"

#include "machine/platformRegistry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

const char* const deviceMapKeyPath = "HARDWARE\\DEVICEMAP\\VIDEO";
const char* const highestNumberValue = "MaxObjectNumber";
const char* const deviceValuePrefix = "\\Device\\Video";
// A damaged count must not keep discovery querying a remote registry; no computer has this many.
constexpr uint32_t deviceNumberLimit = 256;
constexpr uint32_t textBufferSize = 512;
constexpr uint32_t numberSize = 4;

// The text of a REG_SZ value up to its first zero; false when missing or longer than the buffer.
bool queryText(platform::registryKey& key, const std::string& valueName, std::string& text)
{
    char buffer[textBufferSize] = {};
    uint32_t filled = 0;
    if (!key.queryValue(valueName, reinterpret_cast<unsigned char*>(buffer), textBufferSize, &filled))
        return false;
    text.assign(buffer, strnlen(buffer, std::min(filled, textBufferSize)));
    return true;
}

// The highest device number Windows has given out, when the device map records it.
std::optional<uint32_t> highestDeviceNumber(platform::registryKey& deviceMap)
{
    unsigned char bytes[numberSize] = {};
    uint32_t filled = 0;
    if (!deviceMap.queryValue(highestNumberValue, bytes, numberSize, &filled) || filled != numberSize)
        return std::nullopt;
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24;
}

// Registry key paths name the same key whatever the case of their letters.
bool sameKeyPath(const std::string& a, const std::string& b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

}  // namespace

bool listDeviceMapAdapterKeys(const machineTarget& target, std::vector<std::string>& names, int* primaryIndex)
{
    *primaryIndex = 0;
    const auto root = platform::connectRegistry(target);
    if (!root)
        return false;
    const auto deviceMap = root->openKey(deviceMapKeyPath, platform::keyAccess::queryValue);
    if (!deviceMap)
        return false;
    const std::optional<uint32_t> highest = highestDeviceNumber(*deviceMap);
    const std::size_t firstAppended = names.size();
    int primary = -1;
    for (uint32_t number = 0; number < deviceNumberLimit && (!highest || number <= *highest); ++number) {
        std::string target;
        if (!queryText(*deviceMap, deviceValuePrefix + std::to_string(number), target)) {
            // Without the recorded count, the numbers are taken to run without a gap.
            if (!highest)
                break;
            continue;
        }
        const std::size_t system = target.find("System");
        if (system == std::string::npos)
            continue;
        std::string key = target.substr(system);
        const bool repeated = std::any_of(names.begin() + firstAppended, names.end(),
                                          [&key](const std::string& listed) { return sameKeyPath(listed, key); });
        if (repeated || !root->openKey(key, platform::keyAccess::queryValue))
            continue;
        if (number == 0)
            primary = static_cast<int>(names.size());
        names.push_back(std::move(key));
    }
    *primaryIndex = primary;
    return true;
}
