#pragma once

#include "machine/machineTarget.h"

#include <QString>

#include <memory>
#include <string>

class registryValueReader;

// Reads values under one key of the target's computer as registryRead does, but connects once and
// keeps the key open between them: a load reads thousands of values under one adapter key.
class registryKeyReader {
public:
    registryKeyReader(const machineTarget& target, const QString& keyPath);
    ~registryKeyReader();
    registryKeyReader(const registryKeyReader&) = delete;
    registryKeyReader& operator=(const registryKeyReader&) = delete;

    // Text for type code 1, otherwise the 4 bytes as signed decimal text. False leaves `out` unusable.
    bool read(const QString& valueName, int valueType, QString* out);

private:
    std::string keyPath;
    std::unique_ptr<registryValueReader> reader;
};
