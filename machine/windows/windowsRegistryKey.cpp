/*
 * Reads and writes the values of one open key as raw bytes, turning Win32 status codes into true
 * or false.
 */
#include "machine/windows/windowsRegistryKey.h"

#include <utility>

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

bool windowsRegistryKey::setValue(const std::string& valueName, uint32_t type, const unsigned char* data,
                                  uint32_t size)
{
    return RegSetValueExA(key.get(), valueName.c_str(), 0, type, data, size) == ERROR_SUCCESS;
}
