#include "export/profileWriter.h"

#include "export/profile.h"
#include "export/profileNames.h"
#include "export/utf8Bytes.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// Characters of XML 1.0: tab, line feed, carriage return, and the rest from the space on, without
// lone surrogates and the two non-characters U+FFFE and U+FFFF.
bool isXmlText(const QString& text)
{
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar c = text.at(index);
        // Most characters are plain ones between the space and the surrogates.
        if (c >= u' ' && c.unicode() < 0xD800)
            continue;
        if (c < u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
        if (c == QChar(0xFFFE) || c == QChar(0xFFFF))
            return false;
        if (c.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
            ++index;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

QString checkedEntries(const profile& content)
{
    // Views of the entries' names, each looked up once: a large profile has thousands.
    QSet<QStringView> seen;
    seen.reserve(content.entries.size());
    for (const profileEntry& entry : content.entries) {
        if (entry.mangledName.isEmpty())
            return QCoreApplication::translate("profileWriter", "a setting without MangledName cannot be written to a profile");
        const qsizetype known = seen.size();
        if (seen.insert(entry.mangledName), seen.size() == known)
            return QCoreApplication::translate("profileWriter", "the setting %1 is given twice").arg(entry.mangledName);
        for (const QString* text : {&entry.mangledName, &entry.displayName, &entry.valueText, &entry.choiceLabel}) {
            if (!isXmlText(*text))
                return QCoreApplication::translate("profileWriter", "the setting %1 holds characters a profile cannot carry").arg(entry.mangledName);
        }
    }
    return QString();
}

// How QXmlStreamWriter escapes the character in an attribute value: markup characters, the quote,
// and the white space that a reader would otherwise fold into spaces; null for one written as it is.
constexpr const char* escapeOf(char16_t c)
{
    // Every character escaped lies below '?'.
    if (c >= u'?')
        return nullptr;
    return c == u'<'    ? "&lt;"
           : c == u'>'  ? "&gt;"
           : c == u'&'  ? "&amp;"
           : c == u'"'  ? "&quot;"
           : c == u'\t' ? "&#9;"
           : c == u'\n' ? "&#10;"
           : c == u'\r' ? "&#13;"
                        : nullptr;
}

// The ASCII characters written as they are, looked up: every character of every value is asked about.
constexpr std::array<bool, 0x80> plainAscii = [] {
    std::array<bool, 0x80> plain{};
    for (char16_t c = 0; c < 0x80; ++c)
        plain[c] = escapeOf(c) == nullptr;
    return plain;
}();

// The most ` NAME="VALUE"` can take in UTF-8, the value escaped: names are ASCII, and a character
// of the value takes at most 6 bytes (an escape such as "&quot;"; UTF-8 takes at most 3 for one
// UTF-16 unit). The room is left unwritten past what is written, so it costs no touched memory.
qsizetype attributeBound(QByteArrayView name, const QString& value) { return name.size() + 4 + 6 * value.size(); }

// Writes ` NAME="VALUE"` in UTF-8 at `at`, into room of attributeBound; returns where it ends.
// The value is XML text (isXmlText): a surrogate always stands with its other half.
char* writeAttribute(char* at, QByteArrayView name, const QString& value)
{
    *at++ = ' ';
    at = std::copy(name.begin(), name.end(), at);
    *at++ = '=';
    *at++ = '"';
    const char16_t* const chars = QStringView(value).utf16();
    const qsizetype size = value.size();
    for (qsizetype index = 0; index < size; ++index) {
        const char16_t u = chars[index];
        if (u < 0x80) {
            if (plainAscii[u]) {
                *at++ = char(u);
                continue;
            }
            const char* escaped = escapeOf(u);
            while (*escaped)
                *at++ = *escaped++;
        } else {
            at = writeUtf8(at, QChar::isHighSurrogate(u) ? QChar::surrogateToUcs4(u, chars[++index]) : char32_t(u));
        }
    }
    *at++ = '"';
    return at;
}

void appendAttribute(QByteArray& out, QByteArrayView name, const QString& value)
{
    const qsizetype start = out.size();
    out.resize(start + attributeBound(name, value));
    out.resize(writeAttribute(out.data() + start, name, value) - out.constData());
}
}  // namespace

profileWriteResult writeProfile(const profile& content)
{
    profileWriteResult result;
    result.error = checkedEntries(content);
    if (!result.ok())
        return result;

    // Written as UTF-8 straight away, in the form QXmlStreamWriter gives with an indent of 4: its
    // writer cost a third of exporting a large profile, and a text made first and then encoded
    // touched three times the memory.
    QByteArray document = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + profileNames::root.toLatin1();
    appendAttribute(document, profileNames::version.toLatin1(), QString::number(profile::version));
    appendAttribute(document, profileNames::target.toLatin1(), content.oesTarget ? profileNames::openGLES : profileNames::openGL);
    if (content.entries.isEmpty()) {
        document += "/>\n";
        result.text = document;
        return result;
    }
    document += ">\n";
    const QByteArray end = "</" + profileNames::root.toLatin1() + ">\n";
    // Room for the most the entries can take, then each written into it: no pass to measure them.
    // The names as bytes once, each copied as it stands.
    const QByteArray open = "    <" + profileNames::setting.toLatin1();
    const QByteArray mangledName = profileNames::mangledName.toLatin1();
    const QByteArray name = profileNames::name.toLatin1();
    const QByteArray value = profileNames::value.toLatin1();
    const QByteArray label = profileNames::label.toLatin1();
    constexpr std::string_view close("/>\n");
    qsizetype length = 0;
    for (const profileEntry& entry : content.entries) {
        length += open.size() + qsizetype(close.size()) + attributeBound(mangledName, entry.mangledName) +
                  attributeBound(name, entry.displayName) + attributeBound(value, entry.valueText);
        if (!entry.choiceLabel.isEmpty())
            length += attributeBound(label, entry.choiceLabel);
    }
    const qsizetype start = document.size();
    document.resize(start + length + end.size());
    char* at = document.data() + start;
    for (const profileEntry& entry : content.entries) {
        at = std::copy(open.begin(), open.end(), at);
        at = writeAttribute(at, mangledName, entry.mangledName);
        at = writeAttribute(at, name, entry.displayName);
        at = writeAttribute(at, value, entry.valueText);
        if (!entry.choiceLabel.isEmpty())
            at = writeAttribute(at, label, entry.choiceLabel);
        at = std::copy(close.begin(), close.end(), at);
    }
    at = std::copy(end.begin(), end.end(), at);
    // Shortening keeps the room and copies nothing.
    document.resize(at - document.constData());
    result.text = document;
    return result;
}
