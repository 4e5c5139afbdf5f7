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
    QSet<QString> seen;
    seen.reserve(content.entries.size());
    for (const profileEntry& entry : content.entries) {
        if (entry.mangledName.isEmpty())
            return QCoreApplication::translate("profileWriter", "a setting without MangledName cannot be written to a profile");
        if (seen.contains(entry.mangledName))
            return QCoreApplication::translate("profileWriter", "the setting %1 is given twice").arg(entry.mangledName);
        seen.insert(entry.mangledName);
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

// ` NAME="VALUE"`, the value escaped, written into room made at once.
void appendAttribute(QString& out, const QString& name, const QString& value)
{
    qsizetype escapedSize = value.size();
    for (const QChar c : value) {
        if (const char* escaped = escapeOf(c.unicode()))
            escapedSize += qsizetype(std::strlen(escaped)) - 1;
    }
    const qsizetype start = out.size();
    out.resize(start + name.size() + escapedSize + 4);
    QChar* at = out.data() + start;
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
    *at = QLatin1Char('"');
}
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
    // Room for the entries at once: some 50 characters of markup each, with their texts.
    qsizetype room = document.size() + 32;
    for (const profileEntry& entry : content.entries)
        room += 64 + entry.mangledName.size() + entry.displayName.size() + entry.valueText.size() + entry.choiceLabel.size();
    document.reserve(room);
    for (const profileEntry& entry : content.entries) {
        document += QStringLiteral("    <");
        document += profileNames::setting;
        appendAttribute(document, profileNames::mangledName, entry.mangledName);
        appendAttribute(document, profileNames::name, entry.displayName);
        appendAttribute(document, profileNames::value, entry.valueText);
        if (!entry.choiceLabel.isEmpty())
            appendAttribute(document, profileNames::label, entry.choiceLabel);
        document += QStringLiteral("/>\n");
    }
    document += QStringLiteral("</");
    document += profileNames::root;
    document += QStringLiteral(">\n");
    result.text = document.toUtf8();
    return result;
}
