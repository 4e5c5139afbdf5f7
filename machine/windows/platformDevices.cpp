/*
 * Answers display-device and Windows-folder queries through the Win32 API of the computer the
 * process runs on; the target argument is ignored. Both functions return false on failure and
 * write to the caller's output only after the system call has succeeded.
 */
#include "machine/platformDevices.h"

#include <windows.h>

#include <cstring>

namespace platform {

namespace {

constexpr UINT windowsFolderBufferSize = 261;

}  // namespace

// Two 4-byte fields, a 32-byte name and three 128-byte texts: 8 + 32 + 384 = 424.
static_assert(sizeof(DISPLAY_DEVICEA) == 424, "the display-device record is 424 bytes");
static_assert(sizeof(DISPLAY_DEVICEA::DeviceName) == sizeof(displayDeviceRecord::name)
                  && sizeof(DISPLAY_DEVICEA::DeviceString) == sizeof(displayDeviceRecord::description)
                  && sizeof(DISPLAY_DEVICEA::DeviceID) == sizeof(displayDeviceRecord::id)
                  && sizeof(DISPLAY_DEVICEA::DeviceKey) == sizeof(displayDeviceRecord::key),
              "the record's texts are copied whole");

bool displayDevice(const machineTarget&, uint32_t number, displayDeviceRecord& record)
{
    DISPLAY_DEVICEA device{};
    // Windows reads the record's size from here, so it must be set before the call.
    device.cb = sizeof device;
    // Fails once `number` is past the last adapter, so a caller can count up from 0 until false.
    if (!EnumDisplayDevicesA(nullptr, number, &device, 0))
        return false;
    std::memcpy(record.name, device.DeviceName, sizeof record.name);
    std::memcpy(record.description, device.DeviceString, sizeof record.description);
    record.flags = device.StateFlags;
    std::memcpy(record.id, device.DeviceID, sizeof record.id);
    std::memcpy(record.key, device.DeviceKey, sizeof record.key);
    return true;
}

bool systemWindowsDirectory(const machineTarget&, std::string& folder)
{
    char buffer[windowsFolderBufferSize] = {};
    const UINT length = GetSystemWindowsDirectoryA(buffer, windowsFolderBufferSize);
    // A result of the buffer's size or more is the length needed, with nothing copied.
    if (length == 0 || length >= windowsFolderBufferSize)
        return false;
    // On success the length leaves out the terminating null: "C:\Windows" gives 10.
    folder.assign(buffer, length);
    return true;
}

}  // namespace platform
