/*
 * Fetches one registry value as text: the key comes from the opened-key holder, the query fills a
 * fixed buffer, and the type code the caller asks for, not the stored type, decides how the bytes
 * are read.
 */
#include "machine/registryValueReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {
constexpr uint32_t textBufferSize = 512;
constexpr uint32_t numberSize = 4;
}  // namespace

registryValueReader::registryValueReader(machineTarget target) : keys(std::move(target), platform::keyAccess::queryValue)
{
}

bool registryValueReader::read(const std::string& keyPath, const std::string& valueName, int valueType,
                               std::string& out)
{
    platform::registryKey* key = keys.keyFor(keyPath);
    if (!key)
        return false;
    if (valueType == int(platform::regSz)) {
        unsigned char buffer[textBufferSize] = {};
        uint32_t filled = 0;
        if (!key->queryValue(valueName, buffer, textBufferSize, &filled))
            return false;
        const char* text = reinterpret_cast<const char*>(buffer);
        // Stored text need not end in a zero, so the scan also stops at the filled size, capped at
        // the buffer.
        out.assign(text, strnlen(text, std::min(filled, textBufferSize)));
        return true;
    }
    // A shorter stored value fills only its own bytes; the rest read as zero.
    unsigned char bytes[numberSize] = {};
    uint32_t filled = 0;
    if (!key->queryValue(valueName, bytes, numberSize, &filled))
        return false;
    // The lowest byte comes first: FF FF FF FF gives 0xFFFFFFFF, which the signed cast below turns
    // into "-1".
    const uint32_t bits = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24;
    out = std::to_string(static_cast<int32_t>(bits));
    return true;
}
