#pragma once

#include "machine/platformRegistry.h"
#include "machine/windows/win32Handles.h"

// HKEY_LOCAL_MACHINE of the local computer, or of a remote one through the connection it owns.
class windowsRegistryRoot final : public platform::registryRoot {
public:
    // A null `connected` means the local computer's predefined root, which is never closed.
    explicit windowsRegistryRoot(ownedRegistryKey connected);

    std::unique_ptr<platform::registryKey> openKey(const std::string& keyPath, platform::keyAccess access) override;

private:
    ownedRegistryKey connection;
};
