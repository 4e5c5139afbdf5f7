/*
 * Steps through the local computer's display devices by number until the platform reports no more,
 * and filters them by flags, by name against the device just before, and by key text.
 */
#include "machine/adapterKeys.h"

#include "machine/platformDevices.h"

#include <cstring>

namespace {

// Devices from this number on are skipped when their name repeats the previous device's.
constexpr uint32_t firstRepeatCheckedDevice = 2;
// Names that differ only after this many characters count as the same; a shorter name is compared
// up to its end.
constexpr std::size_t comparedNameLength = 13;

}  // namespace

bool listAdapterKeys(const machineTarget& target, std::vector<std::string>& names, int* primaryIndex)
{
    *primaryIndex = 0;
    if (target.computerName())
        return false;
    platform::displayDeviceRecord record{};
    std::string previousDeviceName;
    for (uint32_t number = 0; platform::displayDevice(target, number, record); ++number) {
        const std::string name(record.name, strnlen(record.name, sizeof record.name));
        const bool mirroring = record.flags & platform::mirroringDriver;
        const bool repeated = number >= firstRepeatCheckedDevice
            && std::strncmp(name.c_str(), previousDeviceName.c_str(), comparedNameLength) == 0;
        if (!mirroring && !repeated && (record.flags & platform::attachedToDesktop)) {
            const std::string key(record.key, strnlen(record.key, sizeof record.key));
            const std::size_t system = key.find("System");
            if (system != std::string::npos) {
                // Taken before the push, so it is the position this key is about to get.
                if (record.flags & platform::primaryDevice)
                    *primaryIndex = static_cast<int>(names.size());
                names.push_back(key.substr(system));
            }
        }
        // Skipped devices count as the previous one too.
        previousDeviceName = name;
    }
    return true;
}
