/*
 * Turns number text into the 4 bytes a registry value holds, and predicts how they read back. One
 * parser decides what counts as a number, so the check, the prediction and the write accept the
 * same texts. The free read and write functions build a temporary reader or writer for a single
 * call, while a writer object keeps its key holder between calls.
 */
#include "machine/registryValues.h"

#include "machine/platformRegistry.h"
#include "machine/registryValueReader.h"

#include <cstdint>

namespace {

constexpr uint32_t numberSize = 4;
// At least as large as each base used below, so the digit check rejects such a character in all of
// them.
constexpr int notADigit = 36;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return notADigit;
}

// The 32-bit pattern of `text`: an optional sign, then "0x"/"0X" hexadecimal, a leading "0" octal,
// decimal otherwise; a number beyond the signed range but within the unsigned one keeps its bits.
bool parseRegistryNumber(const std::string& text, uint32_t& bits)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // A lone "0" takes the octal branch but stays in the digits, so it parses as 0; "010" gives 8
    // and "08" fails.
    int base = 10;
    if (end - begin >= 2 && text[begin] == '0' && (text[begin + 1] == 'x' || text[begin + 1] == 'X')) {
        base = 16;
        begin += 2;
    } else if (begin < end && text[begin] == '0') {
        base = 8;
    }
    // Nothing left after blanks, sign and prefix, as in "", "-" or "0x", is not a number.
    if (begin == end)
        return false;
    uint64_t magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const int digit = digitValue(text[i]);
        if (digit >= base)
            return false;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the magnitude is at most 0xFFFFFFFF before the next
        // multiplication and cannot overflow its 64 bits.
        if (magnitude > UINT32_MAX)
            return false;
    }
    // "-2147483648" is the lowest number accepted.
    if (negative && magnitude > uint64_t(INT32_MAX) + 1)
        return false;
    // The unsigned subtraction wraps, so "-1" gives 0xFFFFFFFF, the same bits as "4294967295".
    bits = static_cast<uint32_t>(negative ? 0 - magnitude : magnitude);
    return true;
}

}  // namespace

bool readRegistryText(const machineTarget& target, const std::string& keyPath, const std::string& valueName,
                      int valueType, std::string& out)
{
    return registryValueReader(target).read(keyPath, valueName, valueType, out);
}

bool isRegistryNumber(const std::string& valueText)
{
    uint32_t bits = 0;
    return parseRegistryNumber(valueText, bits);
}

bool registryTextAsRead(int valueType, const std::string& valueText, std::string& out)
{
    uint32_t bits = 0;
    if (valueType == int(platform::regSz) || !parseRegistryNumber(valueText, bits))
        return false;
    out = std::to_string(static_cast<int32_t>(bits));
    return true;
}

bool writeRegistryText(const machineTarget& target, const std::string& keyPath, const std::string& valueName,
                       int valueType, const std::string& valueText)
{
    return registryValueWriter(target).write(keyPath, valueName, valueType, valueText);
}

registryValueWriter::registryValueWriter(machineTarget target) : keys(std::move(target), platform::keyAccess::setValue)
{
}

bool registryValueWriter::write(const std::string& keyPath, const std::string& valueName, int valueType,
                                const std::string& valueText)
{
    uint32_t bits = 0;
    // Parsed before the key is asked for, so text that is not a number fails without touching the
    // registry.
    if (!parseRegistryNumber(valueText, bits))
        return false;
    platform::registryKey* key = keys.keyFor(keyPath);
    if (!key)
        return false;
    // Shifts fix the byte order whatever the machine's own: 16 is stored as 10 00 00 00 in
    // hexadecimal.
    const unsigned char bytes[numberSize] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                             static_cast<unsigned char>(bits >> 16),
                                             static_cast<unsigned char>(bits >> 24)};
    return key->setValue(valueName, static_cast<uint32_t>(valueType), bytes, numberSize);
}
