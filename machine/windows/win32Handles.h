#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// Owners of the Win32 handles that the Windows backends take; each is released when its owner goes.

struct registryKeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using ownedRegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, registryKeyCloser>;

struct kernelHandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using ownedHandle = std::unique_ptr<void, kernelHandleCloser>;

struct sidFreer {
    void operator()(PSID sid) const { FreeSid(sid); }
};
using ownedSid = std::unique_ptr<void, sidFreer>;
