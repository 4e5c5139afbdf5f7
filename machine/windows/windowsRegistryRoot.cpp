/*
 * Opens keys below the local or connected HKEY_LOCAL_MACHINE and hands each one, with its handle,
 * to a windowsRegistryKey.
 */
#include "machine/windows/windowsRegistryRoot.h"

#include "machine/windows/windowsRegistryKey.h"

#include <utility>

windowsRegistryRoot::windowsRegistryRoot(ownedRegistryKey connected) : connection(std::move(connected)) {}

std::unique_ptr<platform::registryKey> windowsRegistryRoot::openKey(const std::string& keyPath,
                                                                    platform::keyAccess access)
{
    const HKEY root = connection ? connection.get() : HKEY_LOCAL_MACHINE;
    // A key opened for one kind of access fails at the other, so reading and writing need separate
    // openKey calls.
    const REGSAM right = access == platform::keyAccess::queryValue ? KEY_QUERY_VALUE : KEY_SET_VALUE;
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, keyPath.c_str(), 0, right, &opened) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<windowsRegistryKey>(ownedRegistryKey(opened));
}
