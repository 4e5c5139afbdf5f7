#pragma once

#include <cstdint>

// Windows registry type codes, passed through as numbers: every setting is stored as a 4-byte
// REG_DWORD or REG_BINARY value; REG_SZ appears in .reg files and store imports.
namespace platform {

constexpr uint32_t regSz = 1;
constexpr uint32_t regBinary = 3;
constexpr uint32_t regDword = 4;

}  // namespace platform
