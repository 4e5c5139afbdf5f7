#include "export/configDocumentWriter.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QIODevice>
#include <QString>

namespace {
constexpr int indentation = 4;
// Text gathered before it goes to the file: small enough to stay in the processor's caches.
constexpr qsizetype pieceSize = 16 * 1024;

// The text of the document, handed to the file piece by piece.
class pieceWriter {
public:
    pieceWriter(QIODevice& file, QCryptographicHash* digest) : file(file), digest(digest)
    {
        text.reserve(pieceSize + 1024);
    }

    QString& out() { return text; }
    // Hands the text over once a piece is full, or whatever is left when `last`.
    void flush(bool last)
    {
        if (text.size() < pieceSize && !last)
            return;
        const QByteArray bytes = text.toUtf8();
        written = file.write(bytes) == bytes.size() && written;
        if (digest)
            addAsStored(bytes);
        text.clear();
    }
    bool allWritten() const { return written; }

private:
    // Text mode on Windows writes a carriage return before every line feed.
    void addAsStored(const QByteArray& bytes)
    {
#ifdef Q_OS_WIN
        if (file.isTextModeEnabled()) {
            digest->addData(QByteArray(bytes).replace("\n", "\r\n"));
            return;
        }
#endif
        digest->addData(bytes);
    }

    QIODevice& file;
    QCryptographicHash* digest;
    QString text;
    bool written = true;
};

// The escapes QDomDocument gives a text: "<", "&", the ">" that closes "]]>", and carriage returns,
// which a reader would otherwise turn into line feeds.
void appendEscaped(QString& out, const QString& text)
{
    const qsizetype size = text.size();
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
        out.append(QStringView(text).mid(copied, i - copied));
        out.append(escape);
        copied = i + 1;
    }
    out.append(QStringView(text).mid(copied));
}

void writeElement(pieceWriter& writer, const QDomElement& element, int depth)
{
    QString& out = writer.out();
    const QString tagName = element.tagName();
    out.append(QString(depth * indentation, u' '));
    out.append(u'<');
    out.append(tagName);
    QDomNode child = element.firstChild();
    if (child.isNull()) {
        out.append(QLatin1String("/>\n"));
        return;
    }
    out.append(u'>');
    if (child.isText()) {
        for (; !child.isNull(); child = child.nextSibling())
            appendEscaped(out, child.nodeValue());
    } else {
        out.append(u'\n');
        for (QDomElement inner = element.firstChildElement(); !inner.isNull(); inner = inner.nextSiblingElement())
            writeElement(writer, inner, depth + 1);
        out.append(QString(depth * indentation, u' '));
    }
    out.append(QLatin1String("</"));
    out.append(tagName);
    out.append(QLatin1String(">\n"));
    writer.flush(false);
}
}  // namespace

bool writeConfigDocument(const QDomDocument& document, QIODevice& file, QCryptographicHash* digest)
{
    pieceWriter writer(file, digest);
    const QDomElement root = document.documentElement();
    if (!root.isNull())
        writeElement(writer, root, 0);
    writer.flush(true);
    return writer.allWritten();
}
