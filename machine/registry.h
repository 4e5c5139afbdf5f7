#pragma once

#include "machine/machineTarget.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class registryValueReader;
struct registryValueRequest;
class registryValueWriter;

// A key path in the registry's 8-bit text, converted again only when the path changes: a load or a
// save passes the same adapter key for thousands of values.
class convertedKeyPath {
public:
    const std::string& of(const QString& keyPath);

private:
    QString path;
    std::string text;
};

// Registry type code of a text value (REG_SZ); other codes read and write 4 bytes.
constexpr int textValueType = 1;

// Reads `valueName` under `keyPath` of HKEY_LOCAL_MACHINE on the target's computer. Text for type
// code 1, otherwise the 4 bytes as signed decimal text. False leaves `out` unusable.
bool registryRead(const machineTarget& target, const QString& keyPath, const QString& valueName, int valueType, QString* out);

// Writes `valueText`, a signed or unsigned 32-bit number with automatic base, as 4 bytes of type
// `valueType`. False when nothing was written.
bool registryWrite(const machineTarget& target, const QString& keyPath, const QString& valueName, int valueType, const QString& valueText);

// Writes as registryWrite does, but keeps the target computer's registry connected and the last key
// opened between values, as a save that writes many values under one key wants.
class registryWriteSession {
public:
    explicit registryWriteSession(const machineTarget& target);
    ~registryWriteSession();
    registryWriteSession(const registryWriteSession&) = delete;
    registryWriteSession& operator=(const registryWriteSession&) = delete;

    // registryWrite on the session's target, without converting the key path again for every value.
    bool write(const QString& keyPath, const QString& valueName, int valueType, const QString& valueText);
    // The same with the value's name already in the registry's 8-bit text.
    bool write(const QString& keyPath, const std::string& valueName, int valueType, QStringView valueText);

private:
    std::unique_ptr<registryValueWriter> writer;
    convertedKeyPath keyPathText;
};

// Reads many values of one computer as registryRead does, connected once and the last key kept
// opened between values: a load reads thousands of values under one adapter key, and a save
// compares every value it writes.
class registryReader {
public:
    explicit registryReader(const machineTarget& target);
    ~registryReader();
    registryReader(const registryReader&) = delete;
    registryReader& operator=(const registryReader&) = delete;

    bool read(const QString& keyPath, const QString& valueName, int valueType, QString* out);
    // The same in the registry's 8-bit text, as a save compares and records it.
    bool read(const QString& keyPath, const QString& valueName, int valueType, std::string& out);
    // The same with the value's name already in that text.
    bool read(const QString& keyPath, const std::string& valueName, int valueType, std::string& out);
    // Reads every value of `requests` as read() does, all at once, and hands each one read to
    // `found` in the order asked, with the request's index and the text, which `found` may take:
    // a load reads every registry setting under the adapter's key.
    void readEach(const QString& keyPath, const std::vector<registryValueRequest>& requests,
                  const std::function<void(std::size_t, std::string&)>& found);

private:
    std::unique_ptr<registryValueReader> reader;
    convertedKeyPath keyPathText;
};

// Whether registryWrite can store `valueText`: a signed or unsigned 32-bit number with automatic base.
bool isRegistryNumber(QStringView valueText);

// The text registryRead gives for a 4-byte value that registryWrite stored from `valueText`,
// without reading it back ("0x10" reads "16"), in 8 bits. False when it cannot say: a text that
// writes nothing, or type code 1.
bool registryTextAsRead(int valueType, QStringView valueText, std::string& out);

// Turns a drive path ("C:\...") into the path of that drive's administrative share on the target's
// remote computer; leaves every path unchanged when the target is local.
void toRemotePath(const machineTarget& target, QString& path);
