#include "export/xmlStorable.h"

#include "export/configDocumentWriter.h"
#include "model/storedElementIndex.h"
#include "xml/xmlDocument.h"

#include <QBuffer>
#include <QString>
#include <QXmlStreamReader>

namespace {
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A name of ASCII letters, digits, "_", "-" and "." that starts with a letter or "_" and not with
// "xml": a well-formed element name in every XML reader.
bool isPlainName(const QString& name)
{
    if (name.isEmpty() || !(isAsciiLetter(name.front()) || name.front() == u'_'))
        return false;
    // "xml" in any case, told in ASCII: a name with any other character is refused below anyway.
    const auto lower = [&name](int at) { return at < name.size() ? QChar(name.at(at).unicode() | 0x20) : QChar(); };
    if (lower(0) == u'x' && lower(1) == u'm' && lower(2) == u'l')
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

    // Written as a save writes the file, then read as a strict reader reads it: a name that some
    // XML reader refuses (U+FEFF is a name character to some and not to others) would make the
    // whole file unreadable to it.
    QByteArray written;
    QBuffer file(&written);
    if (!file.open(QIODevice::WriteOnly) || !writeConfigElements({{name, text.toString()}}, file))
        return false;
    QXmlStreamReader strict(written);
    while (!strict.atEnd())
        strict.readNext();
    if (strict.hasError())
        return false;
    // And read back as loading reads it, so that the check and the loader cannot disagree.
    xmlDocument reread;
    if (!reread.read(written))
        return false;
    const storedElementIndex stored(reread);
    return stored.count() == 1 && stored.name(0) == name && stored.text(0) == text;
}
