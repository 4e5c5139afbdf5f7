/*
 * Turns a DOM document into UTF-8 text by walking down from its root element. appendElement calls
 * itself for child elements and hands text nodes to appendEscaped; both add to one QString, which
 * is converted once at the end. A document without a root gives an empty result.
 */
#include "export/configDocumentText.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace {
constexpr int indentation = 4;

// The escapes QDomDocument gives a text: "<", "&", the ">" that closes "]]>", and carriage returns,
// which a reader would otherwise turn into line feeds.
void appendEscaped(QString& out, const QString& text)
{
    const qsizetype size = text.size();
    // Everything before this index is already in `out`. Unescaped characters are copied in runs:
    // "a&b" goes out as "a", "&amp;" and "b".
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

void appendElement(QString& out, const QDomElement& element, int depth)
{
    const QString tagName = element.tagName();
    // An element at depth 2 starts after 2 * 4 = 8 spaces.
    out.append(QString(depth * indentation, u' '));
    out.append(u'<');
    out.append(tagName);
    QDomNode child = element.firstChild();
    // Only an element without children gets the self-closing form; one that holds an empty text
    // node gets an opening and a closing tag.
    if (child.isNull()) {
        out.append(QLatin1String("/>\n"));
        return;
    }
    out.append(u'>');
    // The first child decides the layout of the whole element. Texts follow each other with
    // nothing between them, since added white space would become part of the value.
    if (child.isText()) {
        for (; !child.isNull(); child = child.nextSibling())
            appendEscaped(out, child.nodeValue());
    } else {
        out.append(u'\n');
        for (QDomElement inner = element.firstChildElement(); !inner.isNull(); inner = inner.nextSiblingElement())
            appendElement(out, inner, depth + 1);
        out.append(QString(depth * indentation, u' '));
    }
    out.append(QLatin1String("</"));
    out.append(tagName);
    out.append(QLatin1String(">\n"));
}
}  // namespace

QByteArray configDocumentText(const QDomDocument& document)
{
    QString text;
    const QDomElement root = document.documentElement();
    if (!root.isNull())
        appendElement(text, root, 0);
    return text.toUtf8();
}
