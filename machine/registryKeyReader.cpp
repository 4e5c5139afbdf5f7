/*
 * Converts the key path to 8-bit text once, at construction; a read then converts just the value
 * name, asks the value reader and turns its text back into a QString.
 */
#include "machine/registryKeyReader.h"

#include "machine/latin1Text.h"
#include "machine/registryValueReader.h"

registryKeyReader::registryKeyReader(const machineTarget& target, const QString& keyPath)
    : keyPath(latin1Text(keyPath)), reader(std::make_unique<registryValueReader>(target))
{
}

registryKeyReader::~registryKeyReader() = default;

bool registryKeyReader::read(const QString& valueName, int valueType, QString* out)
{
    std::string text;
    if (!reader->read(keyPath, latin1Text(valueName), valueType, text))
        return false;
    *out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return true;
}
