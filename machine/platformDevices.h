#pragma once

#include "machine/machineTarget.h"

#include <cstdint>
#include <string>

// The platform's display-device enumeration and Windows folder. One implementation per platform.
namespace platform {

// What the enumeration reports of one display device (the fields of the Windows record).
struct displayDeviceRecord {
    char name[32];
    char description[128];
    uint32_t flags;
    char id[128];
    char key[128];
};

constexpr uint32_t attachedToDesktop = 1;
constexpr uint32_t primaryDevice = 4;
constexpr uint32_t mirroringDriver = 8;

// Fills `record` with display adapter `number` (counted from 0) of the local computer (the target
// names where it is found); false once there is no device with that number.
bool displayDevice(const machineTarget& target, uint32_t number, displayDeviceRecord& record);

// The Windows folder of the running system, as the platform reports it; false when unavailable.
bool systemWindowsDirectory(const machineTarget& target, std::string& folder);

}  // namespace platform
