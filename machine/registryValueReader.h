#pragma once

#include "machine/openedRegistryKey.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// One value that registryValueReader::readEach asks for: its name and its type code.
struct registryValueRequest {
    const std::string* name;
    int valueType;
};

// Reads many values of one computer as readRegistryText does, but connects once and keeps the last
// key opened: a load reads all its values under one adapter key.
class registryValueReader {
public:
    explicit registryValueReader(machineTarget target);
    registryValueReader(const registryValueReader&) = delete;
    registryValueReader& operator=(const registryValueReader&) = delete;

    bool read(const std::string& keyPath, const std::string& valueName, int valueType, std::string& out);
    // Reads every value of `requests` under `keyPath` as read() reads each, in one request to the
    // platform, and hands each one read to `found` in the order asked: the request's index and the
    // text, which `found` may take.
    void readEach(const std::string& keyPath, const std::vector<registryValueRequest>& requests,
                  const std::function<void(std::size_t, std::string&)>& found);

private:
    openedRegistryKey keys;
};
