#include "export/profileWriter.h"

#include "export/profile.h"
#include "export/profileNames.h"

#include <QCoreApplication>
#include <QSet>
#include <QXmlStreamWriter>

namespace {
// Characters of XML 1.0: tab, line feed, carriage return, and the rest from the space on, without
// lone surrogates and the two non-characters U+FFFE and U+FFFF.
bool isXmlText(const QString& text)
{
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar c = text.at(index);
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
}  // namespace

profileWriteResult writeProfile(const profile& content)
{
    profileWriteResult result;
    result.error = checkedEntries(content);
    if (!result.ok())
        return result;

    QXmlStreamWriter writer(&result.text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(profileNames::root);
    writer.writeAttribute(profileNames::version, QString::number(profile::version));
    writer.writeAttribute(profileNames::target, content.oesTarget ? profileNames::openGLES : profileNames::openGL);
    for (const profileEntry& entry : content.entries) {
        writer.writeEmptyElement(profileNames::setting);
        writer.writeAttribute(profileNames::mangledName, entry.mangledName);
        writer.writeAttribute(profileNames::name, entry.displayName);
        writer.writeAttribute(profileNames::value, entry.valueText);
        if (!entry.choiceLabel.isEmpty())
            writer.writeAttribute(profileNames::label, entry.choiceLabel);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return result;
}
