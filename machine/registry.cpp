#include "machine/registry.h"

#include "machine/latin1Text.h"
#include "machine/registryValueReader.h"
#include "machine/registryValues.h"
#include "machine/remotePath.h"

#include <QString>

const std::string& convertedKeyPath::of(const QString& keyPath)
{
    // The text behind the returned reference changes at the next call with another path. An empty
    // text is made again on each call, which also covers the first.
    if (keyPath != path || text.empty()) {
        path = keyPath;
        text = latin1Text(keyPath);
    }
    return text;
}

registryWriteSession::registryWriteSession(const machineTarget& target)
    : writer(std::make_unique<registryValueWriter>(target))
{
}

registryWriteSession::~registryWriteSession() = default;

bool registryWriteSession::write(const QString& keyPath, const QString& valueName, int valueType, const QString& valueText)
{
    return write(keyPath, latin1Text(valueName), valueType, valueText);
}

bool registryWriteSession::write(const QString& keyPath, const std::string& valueName, int valueType,
                                 QStringView valueText)
{
    return writer->write(keyPathText.of(keyPath), valueName, valueType, latin1Text(valueText));
}

namespace {
QString fromLatin1Text(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

bool registryRead(const machineTarget& target, const QString& keyPath, const QString& valueName, int valueType,
                  QString* out)
{
    return registryReader(target).read(keyPath, valueName, valueType, out);
}

registryReader::registryReader(const machineTarget& target) : reader(std::make_unique<registryValueReader>(target)) {}

registryReader::~registryReader() = default;

bool registryReader::read(const QString& keyPath, const QString& valueName, int valueType, QString* out)
{
    std::string text;
    // On failure `*out` keeps what it held.
    if (!read(keyPath, valueName, valueType, text))
        return false;
    *out = fromLatin1Text(text);
    return true;
}

bool registryReader::read(const QString& keyPath, const QString& valueName, int valueType, std::string& out)
{
    return read(keyPath, latin1Text(valueName), valueType, out);
}

bool registryReader::read(const QString& keyPath, const std::string& valueName, int valueType, std::string& out)
{
    return reader->read(keyPathText.of(keyPath), valueName, valueType, out);
}

void registryReader::readEach(const QString& keyPath, const std::vector<registryValueRequest>& requests,
                              const std::function<void(std::size_t, std::string&)>& found)
{
    reader->readEach(keyPathText.of(keyPath), requests, found);
}

// The converted text is a std::string, so this reaches the 8-bit overload and not itself.
bool isRegistryNumber(QStringView valueText) { return isRegistryNumber(latin1Text(valueText)); }

bool registryTextAsRead(int valueType, QStringView valueText, std::string& out)
{
    // Narrowed the same way as in a write, so a character beyond Latin-1 is judged as the "?" that
    // the writer would be given.
    return registryTextAsRead(valueType, latin1Text(valueText), out);
}

bool registryWrite(const machineTarget& target, const QString& keyPath, const QString& valueName, int valueType,
                   const QString& valueText)
{
    return registryValueWriter(target).write(latin1Text(keyPath), latin1Text(valueName), valueType,
                                             latin1Text(valueText));
}

void toRemotePath(const machineTarget& target, QString& path)
{
    // The rule looks at the first three characters only; the rest is kept as it stands. The computer
    // name is in the system's 8-bit encoding, as the command line gave it.
    const std::string head = path.left(3).toLatin1().toStdString();
    // An unchanged head leaves `path` alone, so characters that Latin-1 cannot hold survive there.
    const std::string remoteHead = remoteSharePath(target.computerName(), head);
    if (remoteHead != head)
        path = QString::fromLocal8Bit(remoteHead) + path.mid(3);
}
