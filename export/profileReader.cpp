#include "export/profileReader.h"

#include "export/plainProfileReader.h"
#include "export/profileNames.h"
#include "model/xmlReadLimits.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QHash>
#include <QXmlStreamReader>

namespace {
// Serves one document: the reader's position, the result and the names seen carry over from step
// to step and are never reset, so each text needs a parser of its own.
class profileParser {
public:
    explicit profileParser(const QByteArray& text) : reader(text) {}
    profileReadResult parse();

private:
    bool readRoot();
    bool readSetting();
    bool fail(const QString& message);

    QXmlStreamReader reader;
    profileReadResult result;
    // The line of each MangledName already read, to find repeats and to tell where the first one
    // stood.
    QHash<QString, int> entryLines;
};

profileReadResult profileParser::parse()
{
    while (!reader.atEnd()) {
        reader.readNext();
        // A document type can only stand before the root element, so this check is enough to keep
        // entities it declares out of the values.
        if (reader.isDTD()) {
            fail(QCoreApplication::translate("profileReader", "a profile has no document type declaration"));
            return result;
        }
        if (reader.isStartElement()) {
            // The returned bool is not needed here, as a failure is already in the result.
            readRoot();
            return result;
        }
    }
    fail(reader.hasError() ? reader.errorString() : QCoreApplication::translate("profileReader", "the file holds no profile"));
    return result;
}

bool profileParser::readRoot()
{
    if (reader.name() != profileNames::root)
        return fail(QCoreApplication::translate("profileReader", "not a profile: the root element is %1, not %2")
                        .arg(reader.name().toString(), profileNames::root));
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString version = attributes.value(profileNames::version).toString();
    // Compared as text, so a missing version, or "01" for 1, is refused too.
    if (version != QString::number(profile::version))
        return fail(QCoreApplication::translate("profileReader", "profile version \"%1\" is not known; this program reads version %2")
                        .arg(version)
                        .arg(profile::version));
    const QString target = attributes.value(profileNames::target).toString();
    if (target != profileNames::openGL && target != profileNames::openGLES)
        return fail(QCoreApplication::translate("profileReader", "unknown target \"%1\"; expected \"%2\" or \"%3\"")
                        .arg(target, profileNames::openGL, profileNames::openGLES));
    result.content.oesTarget = target == profileNames::openGLES;

    while (reader.readNextStartElement()) {
        if (reader.name() != profileNames::setting)
            return fail(QCoreApplication::translate("profileReader", "unknown element %1").arg(reader.name().toString()));
        if (!readSetting())
            return false;
    }
    // The loop above ends both at the root's end tag and at malformed XML; only this check tells
    // them apart.
    if (reader.hasError())
        return fail(reader.errorString());
    // Anything after the root element, well-formed or not, is refused too.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return fail(reader.errorString());
    return true;
}

bool profileParser::readSetting()
{
    // Taken before the reader moves on, since the steps below advance it past this tag.
    const int line = static_cast<int>(reader.lineNumber());
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString mangledName = attributes.value(profileNames::mangledName).toString();
    if (mangledName.isEmpty())
        return fail(QCoreApplication::translate("profileReader", "a Setting without MangledName"));
    // Only a missing Value is refused; an empty one is kept, as it may be a setting's text.
    if (!attributes.hasAttribute(profileNames::value))
        return fail(QCoreApplication::translate("profileReader", "the Setting %1 has no Value").arg(mangledName));
    const auto first = entryLines.constFind(mangledName);
    if (first != entryLines.constEnd())
        return fail(QCoreApplication::translate("profileReader", "the Setting %1 is given twice; first on line %2").arg(mangledName).arg(*first));
    entryLines.insert(mangledName, line);
    result.content.entries.append({mangledName, attributes.value(profileNames::name).toString(),
                                   attributes.value(profileNames::value).toString(), line,
                                   attributes.value(profileNames::label).toString()});
    // A Setting holds nothing: text or elements inside it are refused.
    reader.readNext();
    // An empty tag goes straight to its end element; one holding only white space takes one more
    // step. Anything else, a comment included, is not an end element at this point and is refused.
    if (reader.isWhitespace())
        reader.readNext();
    if (!reader.isEndElement())
        return fail(QCoreApplication::translate("profileReader", "the Setting %1 must be empty").arg(mangledName));
    return true;
}

bool profileParser::fail(const QString& message)
{
    // The line is where the reader stands now, so fail() has to be called before reading any
    // further. It returns false so that callers can report and leave in one statement.
    result.errorLine = static_cast<int>(reader.lineNumber());
    result.error = message;
    result.content = profile();
    return false;
}
}  // namespace

profileReadResult readProfile(const QByteArray& text)
{
    if (std::optional<profile> plain = readPlainProfile(text)) {
        profileReadResult read;
        read.content = std::move(*plain);
        return read;
    }
    // QXmlStreamReader compares each attribute of a tag with every other one.
    if (const qint64 line = lineWithTooManyAttributes(text)) {
        profileReadResult refused;
        refused.errorLine = int(line);
        refused.error = QCoreApplication::translate("profileReader", "a tag holds more than %1 attributes").arg(maxAttributesPerTag);
        return refused;
    }
    return profileParser(text).parse();
}
