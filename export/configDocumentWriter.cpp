#include "export/configDocumentWriter.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>

namespace {
// Text gathered before it goes to the file: small enough to stay in the processor's caches.
constexpr qsizetype pieceSize = 16 * 1024;

// The escapes QDomDocument gives a text: "<", "&", the ">" that closes "]]>", and carriage returns,
// which a reader would otherwise turn into line feeds.
void appendEscaped(QString& out, QStringView text)
{
    const qsizetype size = text.size();
    // Start of the run not copied yet. In "]]>" the two brackets go out unchanged and only the
    // third character is replaced.
    qsizetype copied = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        QLatin1String escape;
        if (c == u'<')
            escape = QLatin1String("&lt;");
        else if (c == u'&')
            escape = QLatin1String("&amp;");
        else if (c == u'>' && i >= 2 && text[i - 1] == u']' && text[i - 2] == u']')
            escape = QLatin1String("&gt;");
        else if (c == u'\r')
            escape = QLatin1String("&#xd;");
        else
            continue;
        out.append(text.mid(copied, i - copied));
        out.append(escape);
        copied = i + 1;
    }
    out.append(text.mid(copied));
}

}  // namespace

configElementWriter::configElementWriter(QIODevice& file, QByteArray* written) : file(file), written(written)
{
    // Counted in UTF-16 units: 16384 + 1024 = 17408 leaves room for the element that crosses the
    // limit. A longer one makes the string grow.
    text.reserve(pieceSize + 1024);
}

void configElementWriter::add(const QString& name, QStringView elementText)
{
    if (!anyElement) {
        text.append(QLatin1String("<OpenGL>\n    <Private>\n"));
        anyElement = true;
    }
    const bool plain = std::none_of(elementText.begin(), elementText.end(), [](QChar c) {
        return c == u'<' || c == u'&' || c == u'>' || c == u'\r';
    });
    if (plain) {
        // `        <NAME>TEXT</NAME>` and a line break, copied into room made at once.
        constexpr QStringView indent(u"        <");
        const qsizetype start = text.size();
        text.resize(start + indent.size() + 2 * name.size() + elementText.size() + 5);
        QChar* at = std::copy(indent.begin(), indent.end(), text.data() + start);
        at = std::copy(name.cbegin(), name.cend(), at);
        *at++ = u'>';
        at = std::copy(elementText.begin(), elementText.end(), at);
        *at++ = u'<';
        *at++ = u'/';
        at = std::copy(name.cbegin(), name.cend(), at);
        *at++ = u'>';
        *at = u'\n';
    } else {
        text.append(QLatin1String("        <"));
        text.append(name);
        text.append(u'>');
        appendEscaped(text, elementText);
        text.append(QLatin1String("</"));
        text.append(name);
        text.append(QLatin1String(">\n"));
    }
    flush(false);
}

bool configElementWriter::finish()
{
    text.append(anyElement ? QLatin1String("    </Private>\n</OpenGL>\n") : QLatin1String("<OpenGL>\n    <Private/>\n</OpenGL>\n"));
    flush(true);
    return allBytesWritten;
}

void configElementWriter::flush(bool last)
{
    if (text.size() < pieceSize && !last)
        return;
    const QByteArray bytes = text.toUtf8();
    allBytesWritten = file.write(bytes) == bytes.size() && allBytesWritten;
    if (written)
        addAsStored(bytes);
    // Emptied with its room kept for the next piece.
    text.resize(0);
}

// Text mode on Windows writes a carriage return before every line feed.
void configElementWriter::addAsStored(const QByteArray& bytes)
{
#ifdef Q_OS_WIN
    // The device converts its own copy during the write, so `bytes` still has bare line feeds:
    // "a\nb" is 3 bytes here and 4 in the file.
    if (file.isTextModeEnabled()) {
        written->append(QByteArray(bytes).replace("\n", "\r\n"));
        return;
    }
#endif
    written->append(bytes);
}

bool writeConfigElements(const QList<configElement>& elements, QIODevice& file, QByteArray* written)
{
    configElementWriter writer(file, written);
    for (const auto& [name, text] : elements)
        writer.add(name, text);
    return writer.finish();
}
