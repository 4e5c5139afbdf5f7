#include "export/xmlStorable.h"

#include <QDomDocument>
#include <QString>

namespace {
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A name of ASCII letters, digits, "_", "-" and "." that starts with a letter or "_" and not with
// "xml": a well-formed element name in every XML reader.
bool isPlainName(const QString& name)
{
    if (name.isEmpty() || !(isAsciiLetter(name.front()) || name.front() == u'_')
        || name.startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
        return false;
    for (QChar c : name) {
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'_' && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

// Printable ASCII with at least one character other than a space: the writer escapes what needs it
// and the reader gives it back unchanged.
bool isPlainText(QStringView text)
{
    bool visible = false;
    for (QChar c : text) {
        if (c < u' ' || c > u'~')
            return false;
        visible = visible || c != u' ';
    }
    return visible;
}
}  // namespace

bool isStorableInXml(const QString& name, QStringView text)
{
    // The common case needs no round trip, which costs a document, a writer and a reader per setting.
    if (isPlainName(name) && isPlainText(text))
        return true;

    QDomDocument probe;
    QDomElement element = probe.createElement(name);
    element.appendChild(probe.createTextNode(text.toString()));
    probe.appendChild(element);

    // Read back exactly as the loader does, so the check and the loader cannot disagree.
    QDomDocument reread;
    if (!reread.setContent(probe.toString(4)))
        return false;
    const QDomElement back = reread.documentElement();
    return back.tagName() == name && back.text() == text;
}
