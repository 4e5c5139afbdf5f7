/*
 * Finds the Windows folder by asking the system for the local computer, or by reading SystemRoot
 * from a remote one's registry and turning it into a share path.
 */
#include "machine/windowsFolder.h"

#include "machine/platformDevices.h"
#include "machine/platformRegistry.h"
#include "machine/registryValues.h"
#include "machine/remotePath.h"

std::string windowsFolder(const machineTarget& target)
{
    const char* computer = target.computerName();
    if (!computer) {
        std::string folder;
        if (!platform::systemWindowsDirectory(target, folder))
            return "C:\\Windows\\";
        // The ASCII range test keeps the result independent of the locale: "C:\Windows" becomes
        // "c:\windows\".
        for (char& c : folder) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return folder + '\\';
    }
    std::string systemRoot;
    if (readRegistryText(target, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "SystemRoot",
                         static_cast<int>(platform::regSz), systemRoot))
        return remoteSharePath(computer, systemRoot) + '\\';
    // For a computer PC1 this gives "\\PC1\c$\Windows\".
    return std::string("\\\\") + computer + "\\c$\\Windows\\";
}
