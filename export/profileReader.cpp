#include "export/profileReader.h"

#include "export/profileNames.h"
#include "model/xmlReadLimits.h"

#include <QByteArray>
#include <QHash>
#include <QXmlStreamReader>

namespace {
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
    QHash<QString, int> entryLines;
};

profileReadResult profileParser::parse()
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isDTD()) {
            fail(QStringLiteral("a profile has no document type declaration"));
            return result;
        }
        if (reader.isStartElement()) {
            readRoot();
            return result;
        }
    }
    fail(reader.hasError() ? reader.errorString() : QStringLiteral("the file holds no profile"));
    return result;
}

bool profileParser::readRoot()
{
    if (reader.name() != profileNames::root)
        return fail(QStringLiteral("not a profile: the root element is ") + reader.name().toString()
                    + QStringLiteral(", not ") + profileNames::root);
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString version = attributes.value(profileNames::version).toString();
    if (version != QString::number(profile::version))
        return fail(QStringLiteral("profile version \"%1\" is not known; this program reads version %2")
                        .arg(version)
                        .arg(profile::version));
    const QString target = attributes.value(profileNames::target).toString();
    if (target != profileNames::openGL && target != profileNames::openGLES)
        return fail(QStringLiteral("unknown target \"") + target + QStringLiteral("\"; expected \"")
                    + profileNames::openGL + QStringLiteral("\" or \"") + profileNames::openGLES + QLatin1Char('"'));
    result.content.oesTarget = target == profileNames::openGLES;

    while (reader.readNextStartElement()) {
        if (reader.name() != profileNames::setting)
            return fail(QStringLiteral("unknown element ") + reader.name().toString());
        if (!readSetting())
            return false;
    }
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
    const int line = static_cast<int>(reader.lineNumber());
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString mangledName = attributes.value(profileNames::mangledName).toString();
    if (mangledName.isEmpty())
        return fail(QStringLiteral("a Setting without MangledName"));
    if (!attributes.hasAttribute(profileNames::value))
        return fail(QStringLiteral("the Setting ") + mangledName + QStringLiteral(" has no Value"));
    const auto first = entryLines.constFind(mangledName);
    if (first != entryLines.constEnd())
        return fail(QStringLiteral("the Setting ") + mangledName
                    + QStringLiteral(" is given twice; first on line %1").arg(*first));
    entryLines.insert(mangledName, line);
    result.content.entries.append({mangledName, attributes.value(profileNames::name).toString(),
                                   attributes.value(profileNames::value).toString(), line,
                                   attributes.value(profileNames::label).toString()});
    // A Setting holds nothing: text or elements inside it are refused.
    reader.readNext();
    if (reader.isWhitespace())
        reader.readNext();
    if (!reader.isEndElement())
        return fail(QStringLiteral("the Setting ") + mangledName + QStringLiteral(" must be empty"));
    return true;
}

bool profileParser::fail(const QString& message)
{
    result.errorLine = static_cast<int>(reader.lineNumber());
    result.error = message;
    result.content = profile();
    return false;
}
}  // namespace

profileReadResult readProfile(const QByteArray& text)
{
    // QXmlStreamReader compares each attribute of a tag with every other one.
    if (const qint64 line = lineWithTooManyAttributes(text)) {
        profileReadResult refused;
        refused.errorLine = int(line);
        refused.error = QStringLiteral("a tag holds more than %1 attributes").arg(maxAttributesPerTag);
        return refused;
    }
    return profileParser(text).parse();
}
