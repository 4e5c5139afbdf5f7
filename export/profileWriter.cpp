#include "export/profileWriter.h"

#include "export/profile.h"
#include "export/profileNames.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cstring>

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
const char* escapeOf(char16_t c)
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

// The length of ` NAME="VALUE"`, the value escaped.
qsizetype attributeLength(const QString& name, const QString& value)
{
    qsizetype length = name.size() + value.size() + 4;
    for (const QChar c : value) {
        if (const char* escaped = escapeOf(c.unicode()))
            length += qsizetype(std::strlen(escaped)) - 1;
    }
    return length;
}

// Writes ` NAME="VALUE"` at `at`, into room of attributeLength; returns where it ends.
QChar* writeAttribute(QChar* at, const QString& name, const QString& value)
{
    *at++ = QLatin1Char(' ');
    at = std::copy(name.cbegin(), name.cend(), at);
    *at++ = QLatin1Char('=');
    *at++ = QLatin1Char('"');
    for (const QChar c : value) {
        const char* escaped = escapeOf(c.unicode());
        if (!escaped) {
            *at++ = c;
            continue;
        }
        while (*escaped)
            *at++ = QLatin1Char(*escaped++);
    }
    *at++ = QLatin1Char('"');
    return at;
}

void appendAttribute(QString& out, const QString& name, const QString& value)
{
    const qsizetype start = out.size();
    out.resize(start + attributeLength(name, value));
    writeAttribute(out.data() + start, name, value);
}

// Writes `text` at `at`; returns where it ends.
QChar* writeText(QChar* at, QStringView text) { return std::copy(text.begin(), text.end(), at); }
}  // namespace

profileWriteResult writeProfile(const profile& content)
{
    profileWriteResult result;
    result.error = checkedEntries(content);
    if (!result.ok())
        return result;

    // Written as text straight away, in the form QXmlStreamWriter gives with an indent of 4: its
    // writer cost a third of exporting a large profile.
    QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + profileNames::root;
    appendAttribute(document, profileNames::version, QString::number(profile::version));
    appendAttribute(document, profileNames::target, content.oesTarget ? profileNames::openGLES : profileNames::openGL);
    if (content.entries.isEmpty()) {
        document += QStringLiteral("/>\n");
        result.text = document.toUtf8();
        return result;
    }
    document += QStringLiteral(">\n");
    // The entries' exact length first, then each written into the room made for them all at once.
    constexpr QStringView open(u"    <");
    constexpr QStringView close(u"/>\n");
    qsizetype length = 0;
    for (const profileEntry& entry : content.entries) {
        length += open.size() + profileNames::setting.size() + close.size() +
                  attributeLength(profileNames::mangledName, entry.mangledName) +
                  attributeLength(profileNames::name, entry.displayName) + attributeLength(profileNames::value, entry.valueText);
        if (!entry.choiceLabel.isEmpty())
            length += attributeLength(profileNames::label, entry.choiceLabel);
    }
    const qsizetype start = document.size();
    document.resize(start + length);
    QChar* at = document.data() + start;
    for (const profileEntry& entry : content.entries) {
        at = writeText(at, open);
        at = writeText(at, profileNames::setting);
        at = writeAttribute(at, profileNames::mangledName, entry.mangledName);
        at = writeAttribute(at, profileNames::name, entry.displayName);
        at = writeAttribute(at, profileNames::value, entry.valueText);
        if (!entry.choiceLabel.isEmpty())
            at = writeAttribute(at, profileNames::label, entry.choiceLabel);
        at = writeText(at, close);
    }
    document += QStringLiteral("</");
    document += profileNames::root;
    document += QStringLiteral(">\n");
    result.text = document.toUtf8();
    return result;
}
