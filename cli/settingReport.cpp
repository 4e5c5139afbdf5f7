#include "cli/settingReport.h"

#include "model/descriptionData.h"
#include "model/settingPlace.h"
#include "model/settingValues.h"
#include "model/valueWords.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>

#include <iterator>

namespace {
bool isPlainOnOneLine(QChar c) { return c.unicode() >= 0x20 && c != QLatin1Char('\\'); }

bool isAllPlainOnOneLine(QStringView text)
{
    for (QChar c : text)
        if (!isPlainOnOneLine(c))
            return false;
    return true;
}

// oneLineText(text) appended to `out`.
void appendOneLine(QString& out, QStringView text)
{
    if (isAllPlainOnOneLine(text)) {
        out += text;
        return;
    }
    for (QChar c : text) {
        if (isPlainOnOneLine(c))
            out += c;
        else if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
}
}  // namespace

QString oneLineText(const QString& text)
{
    if (isAllPlainOnOneLine(text))
        return text;
    QString escaped;
    appendOneLine(escaped, text);
    return escaped;
}

QString displayName(const settingDescription& described) { return withoutMnemonic(described.name); }

QString kindWord(const settingDescription& described)
{
    switch (described.kind) {
    case editorKind::checkBox:
        return QStringLiteral("checkbox");
    case editorKind::comboBox:
        return QStringLiteral("combobox");
    case editorKind::lineEdit:
        return QStringLiteral("lineedit");
    case editorKind::spinBox:
        return QStringLiteral("spinbox");
    case editorKind::bits:
        return QStringLiteral("bits");
    case editorKind::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString valueWords(const settingValues& values, int setting)
{
    return valueInListWords(values.description(setting), values.valueText(setting));
}

QString valueShown(const settingValues& values, int setting)
{
    return textShown(values.description(setting), values.valueText(setting));
}

QString textShown(const settingDescription& described, const QString& valueText)
{
    // An empty value is shown as the empty text it is, so that "a -> " does not look cut off.
    if (valueText.isEmpty())
        return QStringLiteral("\"\"");
    return valueShownAsListed(described, valueText);
}

void appendTextShown(QString& out, const settingDescription& described, const QString& valueText)
{
    if (valueText.isEmpty()) {
        out += QLatin1String("\"\"");
        return;
    }
    // As valueShownAsListed puts them together; escaping goes character by character, so the
    // pieces escaped one by one come to the whole escaped.
    const QString words = valueInListWords(described, valueText);
    appendOneLine(out, words);
    if (words == valueText)
        return;
    out += QLatin1String(" (");
    appendOneLine(out, valueText);
    out += QLatin1Char(')');
}

QString layerWord(const settingValues& values, int setting)
{
    switch (values.layer(setting)) {
    case valueLayer::described:
        return QStringLiteral("default");
    case valueLayer::previousFile:
        return QStringLiteral("file");
    case valueLayer::registry:
        return QStringLiteral("registry");
    case valueLayer::edited:
        return QStringLiteral("edited");
    }
    return QString();
}

QList<QString> pageNames(const descriptionData& description)
{
    QList<QString> names(qsizetype(description.settings.size()));
    for (const pageDescription& page : description.pages) {
        const QString shown = withoutMnemonic(page.name);
        for (int setting : page.settings)
            names[setting] = shown;
    }
    return names;
}

QString settingLineHeader()
{
    return QStringLiteral("page\tname\tmangledName\tkind\tvalue\tvalueText\tfrom\tdiffers\tstored");
}

void appendSettingLine(QString& lines, const settingValues& values, int setting, const QString& page)
{
    const settingDescription& described = values.description(setting);
    const QString valueText = values.valueText(setting);
    const settingPlace place = placeOfSetting(described);
    const QString placeName = oneLineText(place.name);
    const QString fields[] = {oneLineText(page),
                              oneLineText(displayName(described)),
                              oneLineText(described.mangledName),
                              kindWord(described),
                              oneLineText(valueInListWords(described, valueText)),
                              oneLineText(valueText),
                              layerWord(values, setting),
                              values.differsFromDefault(setting) ? QStringLiteral("yes") : QStringLiteral("no"),
                              place.inRegistry ? QStringLiteral("registry ") : QStringLiteral("file ")};
    qsizetype length = qsizetype(std::size(fields)) - 1 + placeName.size();
    for (const QString& field : fields)
        length += field.size();
    // Copied into room made at once: appending field by field costs more than the copies themselves.
    const qsizetype start = lines.size();
    lines.resize(start + length);
    QChar* at = lines.data() + start;
    for (const QString& field : fields) {
        if (&field != fields)
            *at++ = QLatin1Char('\t');
        at = std::copy(field.cbegin(), field.cend(), at);
    }
    std::copy(placeName.cbegin(), placeName.cend(), at);
}

QJsonObject settingJson(const settingValues& values, int setting, const QString& page)
{
    const settingDescription& described = values.description(setting);
    QJsonObject object{{QStringLiteral("page"), page},
                       {QStringLiteral("name"), displayName(described)},
                       {QStringLiteral("mangledName"), described.mangledName},
                       {QStringLiteral("kind"), kindWord(described)},
                       {QStringLiteral("value"), valueWords(values, setting)},
                       {QStringLiteral("valueText"), values.valueText(setting)},
                       {QStringLiteral("defaultText"), values.defaultValueText(setting)},
                       {QStringLiteral("from"), layerWord(values, setting)},
                       {QStringLiteral("differs"), values.differsFromDefault(setting)}};
    const settingPlace place = placeOfSetting(described);
    object.insert(place.inRegistry ? QStringLiteral("registryValue") : QStringLiteral("fileElement"), place.name);
    object.insert(QStringLiteral("stored"), place.inRegistry ? QStringLiteral("registry") : QStringLiteral("file"));
    object.insert(QStringLiteral("default"), valueInListWords(described, values.defaultValueText(setting)));
    object.insert(QStringLiteral("disabled"), !described.enabled);
    // What the setting takes, by kind: its choices, its range, its bits.
    if (described.kind == editorKind::comboBox) {
        QJsonArray choices;
        for (qsizetype index = 0; index < described.choices.size(); ++index)
            choices.append(QJsonObject{{QStringLiteral("label"), described.choices.at(index)},
                                       {QStringLiteral("number"), int(index)}});
        object.insert(QStringLiteral("choices"), choices);
    }
    if (described.kind == editorKind::spinBox) {
        object.insert(QStringLiteral("min"), values.lowestNumber(setting));
        object.insert(QStringLiteral("max"), std::max(described.maximum, values.lowestNumber(setting)));
    }
    if (described.kind == editorKind::lineEdit && described.hasValidatorBottom)
        object.insert(QStringLiteral("min"), described.validatorBottom);
    if (described.kind == editorKind::lineEdit && described.hasValidatorTop)
        object.insert(QStringLiteral("max"), described.validatorTop);
    if (described.kind == editorKind::bits) {
        QJsonArray bits;
        for (const bitDescription& bit : described.bitItems)
            bits.append(QJsonObject{{QStringLiteral("position"), bit.position}, {QStringLiteral("name"), bit.label}});
        object.insert(QStringLiteral("bits"), bits);
    }
    return object;
}

QStringList settingTableHeader()
{
    return {QCoreApplication::translate("drvTunerCli", "PAGE"),  QCoreApplication::translate("drvTunerCli", "NAME"),
            QCoreApplication::translate("drvTunerCli", "MANGLED NAME"), QCoreApplication::translate("drvTunerCli", "VALUE"),
            QCoreApplication::translate("drvTunerCli", "DEFAULT"), QCoreApplication::translate("drvTunerCli", "FROM"),
            QCoreApplication::translate("drvTunerCli", "STORED")};
}

QStringList settingTableRow(const settingValues& values, int setting, const QString& page)
{
    const settingDescription& described = values.description(setting);
    const settingPlace place = placeOfSetting(described);
    const QString value = valueShown(values, setting);
    const QString defaultText = values.defaultValueText(setting);
    const QString defaultWords = valueInListWords(described, defaultText);
    const QString shownDefault = defaultText.isEmpty() ? QStringLiteral("\"\"")
                                 : defaultWords == defaultText ? defaultText
                                                               : defaultWords + QStringLiteral(" (") + defaultText + QLatin1Char(')');
    return {page,
            displayName(described),
            described.mangledName,
            values.differsFromDefault(setting) ? value + QStringLiteral(" *") : value,
            shownDefault,
            layerWord(values, setting),
            (place.inRegistry ? QStringLiteral("registry ") : QStringLiteral("file ")) + place.name};
}
