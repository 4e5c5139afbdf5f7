/*
 * Turns the bytes of a .reg file into keys and values, or into one error with its line. The bytes
 * are first decoded to text, and a decoding error is handed on with that text for the parser to
 * report. The parser then walks the lines, joining continued ones before it looks at them. A key
 * line sets the key that later value lines belong to, so order matters. The parsing methods return
 * false after recording an error and their callers stop at once, so the first error is the one
 * reported.
 */
#include "export/registryFileReader.h"

#include <QCoreApplication>
#include <QByteArrayView>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>

namespace {
// The file's text, or why it cannot be read as text and on which line.
struct decodedFile {
    QString text;
    int errorLine = 0;
    QString error;
};

// UTF-16 checked unit by unit, so that a file cut inside a character or holding half a surrogate
// pair is refused on its line rather than read with a character dropped or replaced.
decodedFile utf16Text(QByteArrayView bytes, bool bigEndian)
{
    decodedFile decoded;
    const qsizetype units = bytes.size() / 2;
    decoded.text.resize(units);
    char16_t* out = reinterpret_cast<char16_t*>(decoded.text.data());
    int line = 1;
    for (qsizetype at = 0; at < units; ++at) {
        const char16_t unit = bigEndian ? qFromBigEndian<char16_t>(bytes.data() + 2 * at)
                                        : qFromLittleEndian<char16_t>(bytes.data() + 2 * at);
        const bool pairStart = QChar::isHighSurrogate(unit);
        // Looks back at the unit already stored: a high surrogate must be followed at once by a
        // low one, and a low one may stand only there. D83D DE00 passes; D83D 0041 is refused at
        // the 0041, and D83D as the last unit is refused on the spot because no later turn would
        // catch it.
        const bool pairEnd = at > 0 && QChar::isHighSurrogate(out[at - 1]);
        if ((QChar::isLowSurrogate(unit) && !pairEnd) || (pairEnd && !QChar::isLowSurrogate(unit))
            || (pairStart && at + 1 == units)) {
            decoded.errorLine = line;
            decoded.error = QCoreApplication::translate("registryFileReader", "the UTF-16 text holds half of a surrogate pair");
            return decoded;
        }
        out[at] = unit;
        if (unit == u'\n')
            ++line;
    }
    // Checked after the loop, so half a pair earlier in the file is reported first, and `line` is
    // by then the last line. The loop leaves out the odd byte because `units` rounds down: 7 bytes
    // are 3 units.
    if (bytes.size() % 2 != 0) {
        decoded.errorLine = line;
        decoded.error = QCoreApplication::translate("registryFileReader", "the UTF-16 file has an odd number of bytes: it ends inside a character");
    }
    return decoded;
}

// UTF-8 after its byte order mark: a line that does not decode is refused.
decodedFile utf8Text(QByteArrayView bytes)
{
    decodedFile decoded;
    // Stateless makes a sequence cut off at the end an error; a decoder that keeps state would
    // hold the bytes back and wait for more.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    decoded.text = decoder.decode(bytes);
    if (!decoder.hasError())
        return decoded;
    int line = 1;
    // The decoder says only that something failed, so each line is decoded again on its own to
    // find where. A newline byte is never part of a longer UTF-8 sequence, so the split cannot cut
    // a valid character.
    for (const QByteArrayView piece : QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        QStringDecoder lineDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // The decoder works when its result is taken, and only then knows of an error.
        const QString decodedLine = lineDecoder.decode(piece);
        if (lineDecoder.hasError())
            break;
        ++line;
    }
    decoded.errorLine = line;
    decoded.error = QCoreApplication::translate("registryFileReader", "the text is not UTF-8 although the file starts with a UTF-8 byte order mark");
    return decoded;
}

// The file's text: UTF-16 by its byte order mark or, lacking one, by the zero byte after the first
// ASCII character; UTF-8 by its byte order mark or when it decodes as such; otherwise 8-bit ANSI.
decodedFile decodedText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xff\xfe"))
        return utf16Text(QByteArrayView(bytes).sliced(2), false);
    if (bytes.startsWith("\xfe\xff"))
        return utf16Text(QByteArrayView(bytes).sliced(2), true);
    if (bytes.startsWith("\xef\xbb\xbf"))
        return utf8Text(QByteArrayView(bytes).sliced(3));
    // Has to come before the UTF-8 attempt: zero bytes are valid UTF-8, so 57 00 would decode as W
    // and a null character, and the header would not match.
    if (bytes.size() >= 2 && bytes.at(0) != '\0' && bytes.at(1) == '\0')
        return utf16Text(bytes, false);
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    return {utf8.hasError() ? QString::fromLatin1(bytes) : text, 0, QString()};
}

// Where a key path holds a control character, which would name another key or none; -1 when it does not.
qsizetype controlCharacterAt(const QString& path)
{
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (path.at(at).unicode() < 0x20 || path.at(at).unicode() == 0x7f)
            return at;
    }
    return -1;
}

// Reads one file per object: `result`, `currentLine` and the current key are carried from line to
// line and are not reset for a second file.
class registryFileParser {
public:
    registryFileReadResult parse(const decodedFile& file);

private:
    bool parseLogicalLine(QString line, int lineNumber);
    bool parseKey(const QString& line);
    bool parseValue(const QString& line);
    // Reads a quoted text at `position`, undoing \\ and \"; moves `position` past the closing quote.
    bool readQuoted(const QString& line, qsizetype& position, QString& out);
    bool parseData(const QString& data, registryFileEntry& entry);
    bool parseBytes(const QString& list, QByteArray& out);
    bool fail(const QString& message);

    registryFileReadResult result;
    int currentLine = 0;
    QString currentKey;
    bool inKey = false;
    QSet<QString> foldedKeys;  // the keys named so far, case folded, as Windows matches key names
};

registryFileReadResult registryFileParser::parse(const decodedFile& file)
{
    if (!file.error.isEmpty()) {
        currentLine = file.errorLine;
        fail(file.error);
        return result;
    }
    const QStringList lines = file.text.split(QLatin1Char('\n'));
    bool headerSeen = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        currentLine = static_cast<int>(index) + 1;
        // Also drops the carriage return of a CRLF ending, which the split leaves on the line.
        QString line = lines.at(index).trimmed();
        if (line.isEmpty())
            continue;
        // Blank lines may precede the header, a comment may not: this test comes before the one
        // for `;`.
        if (!headerSeen) {
            if (line != QLatin1String("Windows Registry Editor Version 5.00") && line != QLatin1String("REGEDIT4")) {
                fail(QCoreApplication::translate("registryFileReader", "not a registry file: the first line must be "
                                    "\"Windows Registry Editor Version 5.00\" or \"REGEDIT4\""));
                return result;
            }
            headerSeen = true;
            continue;
        }
        // Tested before the joining below, so a comment that ends in a backslash does not swallow
        // the next line.
        if (line.startsWith(QLatin1Char(';')))
            continue;
        const int startLine = currentLine;
        while (line.endsWith(QLatin1Char('\\'))) {
            line.chop(1);
            const QString next = ++index < lines.size() ? lines.at(index).trimmed() : QString();
            if (next.isEmpty()) {
                fail(QCoreApplication::translate("registryFileReader", "the file ends inside a value continued with a backslash, or a blank line follows it"));
                return result;
            }
            line += next;
        }
        if (!parseLogicalLine(line, startLine))
            return result;
    }
    if (!headerSeen) {
        currentLine = 0;
        fail(QCoreApplication::translate("registryFileReader", "the file is empty"));
    }
    return result;
}

bool registryFileParser::parseLogicalLine(QString line, int lineNumber)
{
    currentLine = lineNumber;
    if (line.startsWith(QLatin1Char('[')))
        return parseKey(line);
    if (line.startsWith(QLatin1Char('"')) || line.startsWith(QLatin1Char('@')))
        return parseValue(line);
    return fail(QCoreApplication::translate("registryFileReader", "not a key, a value or a comment"));
}

bool registryFileParser::parseKey(const QString& line)
{
    if (!line.endsWith(QLatin1Char(']')))
        return fail(QCoreApplication::translate("registryFileReader", "a key line must end with ]"));
    const QString path = line.mid(1, line.size() - 2);
    if (path.startsWith(QLatin1Char('-')))
        return fail(QCoreApplication::translate("registryFileReader", "deleting keys is not supported"));
    // Without a backslash `separator` is -1 and `left` returns the whole path, so `[HKLM]` passes
    // the hive test and is refused below for its empty key path.
    const qsizetype separator = path.indexOf(QLatin1Char('\\'));
    const QString hive = path.left(separator);
    if (hive.compare(QLatin1String("HKEY_LOCAL_MACHINE"), Qt::CaseInsensitive) != 0
        && hive.compare(QLatin1String("HKLM"), Qt::CaseInsensitive) != 0)
        return fail(QCoreApplication::translate("registryFileReader", "only keys under HKEY_LOCAL_MACHINE can be read, not %1").arg(hive));
    currentKey = separator < 0 ? QString() : path.mid(separator + 1);
    if (currentKey.isEmpty() || currentKey.contains(QLatin1String("\\\\")) || currentKey.endsWith(QLatin1Char('\\')))
        return fail(QCoreApplication::translate("registryFileReader", "the key path is empty or has an empty part"));
    const qsizetype control = controlCharacterAt(currentKey);
    if (control >= 0)
        return fail(QCoreApplication::translate("registryFileReader", "the key path holds the control character U+%1")
                        .arg(QString::number(currentKey.at(control).unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    inKey = true;
    // A key named again, in whatever case, is not listed twice, but its values are still added,
    // under the spelling of their own key line.
    if (!foldedKeys.contains(currentKey.toCaseFolded())) {
        foldedKeys.insert(currentKey.toCaseFolded());
        result.content.keys.append(currentKey);
    }
    return true;
}

bool registryFileParser::parseValue(const QString& line)
{
    if (!inKey)
        return fail(QCoreApplication::translate("registryFileReader", "a value before the first key"));
    registryFileEntry entry;
    entry.keyPath = currentKey;
    qsizetype position = 0;
    // `@` leaves the name empty, which stands for the default value; so does an empty pair of
    // quotes.
    if (line.startsWith(QLatin1Char('@'))) {
        position = 1;
    } else if (!readQuoted(line, position, entry.valueName)) {
        return false;
    }
    while (position < line.size() && line.at(position).isSpace())
        ++position;
    if (position >= line.size() || line.at(position) != QLatin1Char('='))
        return fail(QCoreApplication::translate("registryFileReader", "= expected after the value name"));
    if (!parseData(line.mid(position + 1).trimmed(), entry))
        return false;
    result.content.values.append(entry);
    return true;
}

bool registryFileParser::readQuoted(const QString& line, qsizetype& position, QString& out)
{
    out.clear();
    for (qsizetype index = position + 1; index < line.size(); ++index) {
        const QChar c = line.at(index);
        if (c == QLatin1Char('"')) {
            position = index + 1;
            return true;
        }
        // Steps onto the escaped character, which is then added without being tested as a closing
        // quote, so `\"` does not end the text. `C:\\x` gives `C:\x`.
        if (c == QLatin1Char('\\')) {
            if (++index == line.size() || (line.at(index) != QLatin1Char('\\') && line.at(index) != QLatin1Char('"')))
                return fail(QCoreApplication::translate("registryFileReader", "only \\\\ and \\\" may follow a backslash in quotes"));
        }
        out += line.at(index);
    }
    return fail(QCoreApplication::translate("registryFileReader", "a quoted text is not closed"));
}

bool registryFileParser::parseData(const QString& data, registryFileEntry& entry)
{
    if (data == QLatin1String("-"))
        return fail(QCoreApplication::translate("registryFileReader", "deleting values is not supported"));
    if (data.startsWith(QLatin1Char('"'))) {
        qsizetype position = 0;
        QString text;
        if (!readQuoted(data, position, text))
            return false;
        if (position != data.size())
            return fail(QCoreApplication::translate("registryFileReader", "text after the closing quote"));
        entry = registryFileEntry::text(entry.keyPath, entry.valueName, text);
        return true;
    }
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QString digits = data.mid(6);
        bool isNumber = false;
        const uint value = digits.toUInt(&isNumber, 16);
        // The digit limit keeps the number within 32 bits, and a leading plus is tested for
        // because `toUInt` would accept it. `dword:a` is 10, stored as 0a 00 00 00.
        if (!isNumber || digits.isEmpty() || digits.size() > 8 || digits.startsWith(QLatin1Char('+'))
            || digits.startsWith(QLatin1Char('-')))
            return fail(QCoreApplication::translate("registryFileReader", "dword: needs 1 to 8 hexadecimal digits"));
        entry = registryFileEntry::fourBytes(entry.keyPath, entry.valueName, int(platform::regDword), value);
        return true;
    }
    if (data.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
        entry.type = int(platform::regBinary);
        return parseBytes(data.mid(4), entry.data);
    }
    if (data.startsWith(QLatin1String("hex("), Qt::CaseInsensitive)) {
        // In `hex(2):00,00` `close` is 5, so the type is the one character at 4 and the bytes
        // start at 7. Without `):` `isNumber` stays false, so the one test below covers both
        // errors. The number of bytes is not compared with the type.
        const qsizetype close = data.indexOf(QLatin1String("):"));
        bool isNumber = false;
        entry.type = close < 0 ? -1 : static_cast<int>(data.mid(4, close - 4).toUInt(&isNumber, 16));
        if (!isNumber)
            return fail(QCoreApplication::translate("registryFileReader", "hex( needs a hexadecimal type number and ):"));
        return parseBytes(data.mid(close + 2), entry.data);
    }
    return fail(QCoreApplication::translate("registryFileReader", "unknown value data: %1").arg(data.left(20)));
}

bool registryFileParser::parseBytes(const QString& list, QByteArray& out)
{
    out.clear();
    // No bytes at all is a valid value of length zero. A stray comma is not: it makes an empty
    // part, which is refused.
    if (list.trimmed().isEmpty())
        return true;
    for (const QString& part : list.split(QLatin1Char(','))) {
        const QString digits = part.trimmed();
        bool isNumber = false;
        const uint byte = digits.toUInt(&isNumber, 16);
        if (!isNumber || digits.isEmpty() || digits.size() > 2 || digits.startsWith(QLatin1Char('+')))
            return fail(QCoreApplication::translate("registryFileReader", "bytes are hexadecimal pairs separated by commas, not \"%1\"").arg(digits));
        out.append(static_cast<char>(byte));
    }
    return true;
}

// Returns false so that a caller can record the error and stop in one statement. The keys and
// values read so far are dropped, so a refused file gives no content.
bool registryFileParser::fail(const QString& message)
{
    result.errorLine = currentLine;
    result.error = message;
    result.content = registryFileContent();
    return false;
}
}  // namespace

registryFileReadResult readRegistryFile(const QByteArray& bytes) { return registryFileParser().parse(decodedText(bytes)); }
