#include "machine/registry.h"

#include "machine/registryValues.h"
#include "machine/remotePath.h"
#include "machine/targetComputer.h"

#include <QString>

#include <optional>

namespace {
// The 8-bit text the registry takes, as QString::toLatin1 gives it ("?" beyond Latin-1), made in
// one step: a save converts three texts per value.
std::string latin1Text(const QString& text)
{
    std::string out(static_cast<std::size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        out[static_cast<std::size_t>(i)] = c > 0xff ? '?' : static_cast<char>(c);
    }
    return out;
}

// The writer of the live session, if any.
registryValueWriter* sessionWriter = nullptr;
}  // namespace

registryWriteSession::registryWriteSession() : writer(std::make_unique<registryValueWriter>(remoteComputerName()))
{
    sessionWriter = writer.get();
}

registryWriteSession::~registryWriteSession() { sessionWriter = nullptr; }

bool registryRead(const QString& keyPath, const QString& valueName, int valueType, QString* out)
{
    std::string text;
    if (!readRegistryText(remoteComputerName(), latin1Text(keyPath), latin1Text(valueName), valueType, text))
        return false;
    *out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return true;
}

bool registryWrite(const QString& keyPath, const QString& valueName, int valueType, const QString& valueText)
{
    std::optional<registryValueWriter> oneValue;
    registryValueWriter& writer = sessionWriter ? *sessionWriter : oneValue.emplace(remoteComputerName());
    return writer.write(latin1Text(keyPath), latin1Text(valueName), valueType, latin1Text(valueText));
}

void toRemotePath(QString& path)
{
    // The rule looks at the first three characters only; the rest is kept as it stands. The computer
    // name is in the system's 8-bit encoding, as the command line gave it.
    const std::string head = path.left(3).toLatin1().toStdString();
    const std::string remoteHead = remoteSharePath(remoteComputerName(), head);
    if (remoteHead != head)
        path = QString::fromLocal8Bit(remoteHead) + path.mid(3);
}
