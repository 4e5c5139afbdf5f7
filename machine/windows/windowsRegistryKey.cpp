#include "machine/windows/windowsRegistryKey.h"

#include <algorithm>
#include <utility>
#include <vector>

windowsRegistryKey::windowsRegistryKey(ownedRegistryKey opened) : key(std::move(opened)) {}

bool windowsRegistryKey::queryValue(const std::string& valueName, unsigned char* buffer, uint32_t size,
                                    uint32_t* filled)
{
    // Holds the buffer's capacity going in and the value's byte count coming out; a value larger
    // than `size` fails and leaves `*filled` unchanged.
    DWORD length = size;
    if (RegQueryValueExA(key.get(), valueName.c_str(), nullptr, nullptr, buffer, &length) != ERROR_SUCCESS)
        return false;
    *filled = length;
    return true;
}

void windowsRegistryKey::queryValues(const std::vector<platform::valueQuery>& queries, platform::valueSink& sink)
{
    // Each value asked by name, as queryValue asks it: Windows matches the names and converts
    // their texts itself, and a value listing would need both done here again.
    uint32_t largest = 0;
    for (const platform::valueQuery& query : queries)
        largest = std::max(largest, query.size);
    std::vector<unsigned char> buffer(largest);
    for (std::size_t index = 0; index < queries.size(); ++index) {
        uint32_t filled = 0;
        if (queryValue(*queries[index].name, buffer.data(), queries[index].size, &filled))
            sink.found(index, buffer.data(), filled);
    }
}

bool windowsRegistryKey::setValue(const std::string& valueName, uint32_t type, const unsigned char* data,
                                  uint32_t size)
{
    return RegSetValueExA(key.get(), valueName.c_str(), 0, type, data, size) == ERROR_SUCCESS;
}
