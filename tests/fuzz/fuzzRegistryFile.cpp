// Reads a fuzzed .reg file as `store import` does; what it takes, written again, reads back the same.
#include "fuzzCheck.h"

#include "export/registryFileReader.h"
#include "export/registryFileWriter.h"

#include <QByteArray>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace {
// The key paths a reader gives never hold an empty part or a control character.
void checkKeyPath(const QString& keyPath)
{
    fuzzCheck(!keyPath.isEmpty() && !keyPath.contains(QStringLiteral("\\\\")) && !keyPath.endsWith(QLatin1Char('\\')),
              "a key path has no empty part");
    for (const QChar c : keyPath)
        fuzzCheck(c.unicode() >= 0x20 && c.unicode() != 0x7f, "a key path holds no control character");
}

// Numbers and bytes are written as the hexadecimal they were read from: they read back unchanged.
bool writtenAsHex(const registryFileEntry& entry)
{
    return entry.type == int(platform::regDword) || entry.type == int(platform::regBinary);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const registryFileReadResult read = readRegistryFile(bytes);
    if (!read.ok()) {
        fuzzCheck(read.content.keys.isEmpty() && read.content.values.isEmpty(), "a refused file gives nothing");
        fuzzCheck(read.errorLine >= 0 && read.errorLine <= bytes.count('\n') + 1, "a refusal names a line of the file");
        return 0;
    }
    QSet<QString> foldedKeys;
    for (const QString& key : read.content.keys) {
        checkKeyPath(key);
        fuzzCheck(!foldedKeys.contains(key.toCaseFolded()), "each key is named once");
        foldedKeys.insert(key.toCaseFolded());
    }
    QList<registryFileEntry> hexValues;
    for (const registryFileEntry& entry : read.content.values) {
        fuzzCheck(foldedKeys.contains(entry.keyPath.toCaseFolded()), "a value's key is among the keys");
        if (writtenAsHex(entry))
            hexValues.append(entry);
    }
    const registryFileReadResult again = readRegistryFile(registryFileText(hexValues));
    fuzzCheck(again.ok() && again.content.values.size() == hexValues.size(), "written values read back");
    // The writer puts a key's values together, so a key named twice in the file reads back in
    // another order: the values are compared in key order.
    QList<registryFileEntry> readBack = again.content.values;
    const auto inKeyOrder = [](const registryFileEntry& a, const registryFileEntry& b) {
        return std::make_tuple(a.keyPath.toCaseFolded(), a.valueName, a.type, a.data)
               < std::make_tuple(b.keyPath.toCaseFolded(), b.valueName, b.type, b.data);
    };
    std::stable_sort(hexValues.begin(), hexValues.end(), inKeyOrder);
    std::stable_sort(readBack.begin(), readBack.end(), inKeyOrder);
    for (qsizetype at = 0; at < hexValues.size(); ++at) {
        const registryFileEntry& before = hexValues.at(at);
        const registryFileEntry& after = readBack.at(at);
        fuzzCheck(after.keyPath.compare(before.keyPath, Qt::CaseInsensitive) == 0 && after.valueName == before.valueName
                      && after.type == before.type && after.data == before.data,
                  "a written value reads back unchanged");
    }
    return 0;
}
