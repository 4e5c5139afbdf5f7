/*
 * Writes registry values out as the text of a .reg file. Each entry first becomes one line,
 * collected under its key; only then are the keys written out, so entries of one key need not
 * stand together in the list. The finished text is turned into little-endian bytes at the end,
 * whatever the host's byte order.
 */
#include "export/registryFileWriter.h"

#include "export/registryFileEntry.h"

#include <QByteArray>
#include <QStringList>
#include <QtEndian>

namespace {
const QString hivePrefix = QStringLiteral("HKEY_LOCAL_MACHINE\\");

QString quotedText(const QString& text)
{
    QString escaped = text;
    // Backslashes come first; the other way round, the backslash added before a quote would be
    // doubled too and the quote would end the text.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString hexBytes(const QByteArray& bytes)
{
    QStringList parts;
    // The cast keeps ff from becoming a negative number where `char` is signed.
    for (char byte : bytes)
        parts.append(QStringLiteral("%1").arg(static_cast<quint8>(byte), 2, 16, QLatin1Char('0')));
    return parts.join(QLatin1Char(','));
}

// The text of a REG_SZ value: UTF-16LE up to its terminating zero; null when the bytes are not that.
QString stringData(const QByteArray& bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0 || bytes.right(2) != QByteArray(2, '\0'))
        return QString();
    QString text(bytes.size() / 2 - 1, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.constData(), text.size(), text.data());
    // A zero inside the text is refused as well, so `dataText` writes those bytes in hex and keeps
    // them exactly.
    return text.contains(QChar(u'\0')) ? QString() : text;
}

QString dataText(const registryFileEntry& entry)
{
    if (entry.type == int(platform::regDword) && entry.data.size() == 4)
        return QStringLiteral("dword:%1").arg(qFromLittleEndian<quint32>(entry.data.constData()), 8, 16, QLatin1Char('0'));
    if (entry.type == int(platform::regBinary))
        return QStringLiteral("hex:") + hexBytes(entry.data);
    if (entry.type == int(platform::regSz)) {
        const QString text = stringData(entry.data);
        if (!text.isNull())
            return quotedText(text);
    }
    // Also takes a REG_DWORD that is not 4 bytes long and a REG_SZ whose bytes are malformed, so
    // their data is written unchanged.
    return QStringLiteral("hex(%1):").arg(entry.type, 0, 16) + hexBytes(entry.data);
}

QString valueLine(const registryFileEntry& entry)
{
    const QString name = entry.valueName.isEmpty() ? QStringLiteral("@") : quotedText(entry.valueName);
    return name + QLatin1Char('=') + dataText(entry);
}
}  // namespace

QByteArray registryFileText(const QList<registryFileEntry>& entries)
{
    // Keys in order of first appearance, each with its values in entry order.
    QStringList keys;
    // Runs parallel to `keys`: both grow together, and one index serves both.
    QList<QStringList> keyValues;
    for (const registryFileEntry& entry : entries) {
        qsizetype index = 0;
        while (index < keys.size() && keys.at(index).compare(entry.keyPath, Qt::CaseInsensitive) != 0)
            ++index;
        if (index == keys.size()) {
            keys.append(entry.keyPath);
            keyValues.append(QStringList());
        }
        keyValues[index].append(valueLine(entry));
    }

    QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n");
    for (qsizetype index = 0; index < keys.size(); ++index) {
        text += QLatin1Char('[') + hivePrefix + keys.at(index) + QStringLiteral("]\r\n");
        for (const QString& line : keyValues.at(index))
            text += line + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }

    QByteArray bytes("\xff\xfe", 2);
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size() * 2);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data() + start);
    return bytes;
}
