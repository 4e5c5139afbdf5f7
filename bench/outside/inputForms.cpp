/*
 * Rewrites one plain description into other XML spellings of the same content, for timing how a
 * reader copes with each. inputForms() pairs a display name with a function from bytes to bytes;
 * the functions share only the declaration constant and leave their input untouched. Several of
 * them work by exact byte replacement, so they depend on how the plain text is written.
 */
#include "inputForms.h"

#include <QRegularExpression>
#include <QStringEncoder>

namespace {
// Has to equal the plain text's declaration byte for byte; where it is not found, replace()
// changes nothing and the form stays plain.
const QByteArray declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QByteArray plainForm(const QByteArray& plain) { return plain; }

// The mark goes before the declaration, as it must be the very first bytes.
QByteArray withByteOrderMark(const QByteArray& plain) { return QByteArrayLiteral("\xEF\xBB\xBF") + plain; }

// The generated description is ASCII, so its bytes are the same in ISO-8859-1.
QByteArray declaredLatin1(const QByteArray& plain)
{
    return QByteArray(plain).replace(declaration, QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
}

QByteArray asUtf16(const QByteArray& plain)
{
    // The declared encoding is changed along with the bytes, so that the two agree.
    const QString text = QString::fromUtf8(QByteArray(plain).replace(
        declaration, QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>")));
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

QByteArray withDoctype(const QByteArray& plain)
{
    return QByteArray(plain).replace(declaration, declaration + QByteArrayLiteral("\n<!DOCTYPE DriverOptions>"));
}

// Every group's name through an entity of the internal subset.
QByteArray withEntities(const QByteArray& plain)
{
    // "Group 7" becomes "&group; 7", which expands back to the same name. The DOCTYPE follows the
    // declaration, where XML requires it.
    return QByteArray(plain)
        .replace(declaration,
                 declaration + QByteArrayLiteral("\n<!DOCTYPE DriverOptions [\n<!ENTITY group \"Group\">\n]>"))
        .replace(QByteArrayLiteral("<Group Name=\"Group "), QByteArrayLiteral("<Group Name=\"&group; "));
}

// Every Value's text as a CDATA section.
QByteArray withCdata(const QByteArray& plain)
{
    // Needs at least one character of text, so an empty Value is left alone; <Value>3</Value>
    // becomes <Value><![CDATA[3]]></Value>.
    static const QRegularExpression valueText(QStringLiteral("(<Value[^>]*>)([^<]+)(</Value>)"));
    return QString::fromUtf8(plain).replace(valueText, QStringLiteral("\\1<![CDATA[\\2]]>\\3")).toUtf8();
}

// One tool tip of 5,000 characters, in the first check box.
QByteArray withLongText(const QByteArray& plain)
{
    const QByteArray itemType = QByteArrayLiteral("<ItemType Type=\"CheckBox\">");
    const qsizetype at = plain.indexOf(itemType);
    if (at < 0)
        return plain;
    return QByteArray(plain).insert(at + itemType.size(),
                                    QByteArrayLiteral("<ToolTip>") + QByteArray(5000, 'l') + QByteArrayLiteral("</ToolTip>"));
}
}  // namespace

// Order and names both matter to the goals, which skip the first entry and use the names as table
// keys.
QList<inputForm> inputForms()
{
    return {{QStringLiteral("plain UTF-8"), plainForm},
            {QStringLiteral("byte order mark"), withByteOrderMark},
            {QStringLiteral("encoding=\"ISO-8859-1\""), declaredLatin1},
            {QStringLiteral("UTF-16"), asUtf16},
            {QStringLiteral("DOCTYPE without entities"), withDoctype},
            {QStringLiteral("internal subset with entities"), withEntities},
            {QStringLiteral("CDATA sections"), withCdata},
            {QStringLiteral("a text over 4,096 characters"), withLongText}};
}
