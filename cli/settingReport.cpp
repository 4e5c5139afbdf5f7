#include "cli/settingReport.h"

#include "model/descriptionData.h"
#include "model/settingPlace.h"
#include "model/settingValues.h"
#include "model/valueWords.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {
bool isPlainOnOneLine(QChar c) { return c.unicode() >= 0x20 && c != QLatin1Char('\\'); }

// Room for a field written by writeOneLine: an escaped character takes at most six ("\\u001f").
constexpr qsizetype escapedRoom = 6;

// The escape of a character isPlainOnOneLine refuses, written at `at`; returns the end.
QChar* writeEscaped(QChar* at, QChar c)
{
    *at++ = QLatin1Char('\\');
    switch (c.unicode()) {
    case '\\':
        *at++ = QLatin1Char('\\');
        return at;
    case '\t':
        *at++ = QLatin1Char('t');
        return at;
    case '\n':
        *at++ = QLatin1Char('n');
        return at;
    case '\r':
        *at++ = QLatin1Char('r');
        return at;
    default:
        break;
    }
    static constexpr char hexDigits[] = "0123456789abcdef";
    *at++ = QLatin1Char('u');
    for (int shift = 12; shift >= 0; shift -= 4)
        *at++ = QLatin1Char(hexDigits[(c.unicode() >> shift) & 0xf]);
    return at;
}

// Whether any of the four characters packed in `block` is one isPlainOnOneLine refuses: a
// character below 0x20, or a backslash (a character equal to 0x5c once xored with it).
bool holdsRefused(quint64 block)
{
    constexpr quint64 ones = 0x0001000100010001u;
    constexpr quint64 highBits = 0x8000800080008000u;
    const quint64 backslashes = block ^ (ones * 0x5c);
    return (((block - ones * 0x20) & ~block) | ((backslashes - ones) & ~backslashes)) & highBits;
}

// `text` written at `at` on one line, a backslash, tab, line break or other control character
// escaped as JSON writes it ("\\", "\t", "\n", "\u0001"), four plain characters at a time; returns
// the end.
QChar* writeOneLine(QChar* at, QStringView text)
{
    const QChar* from = text.data();
    const QChar* const end = from + text.size();
    while (end - from >= 4) {
        quint64 block;
        std::memcpy(&block, from, sizeof block);
        if (!holdsRefused(block)) {
            std::memcpy(at, &block, sizeof block);
            at += 4;
            from += 4;
            continue;
        }
        for (const QChar* const blockEnd = from + 4; from != blockEnd; ++from)
            at = isPlainOnOneLine(*from) ? (*at = *from, at + 1) : writeEscaped(at, *from);
    }
    for (; from != end; ++from)
        at = isPlainOnOneLine(*from) ? (*at = *from, at + 1) : writeEscaped(at, *from);
    return at;
}

QChar* writePlain(QChar* at, QLatin1String word) { return std::copy(word.begin(), word.end(), at); }

// The room writeSetBits may take.
qsizetype setBitsRoom(const settingDescription& described)
{
    qsizetype room = 4;  // "none"
    for (const bitDescription& box : described.bitItems)
        room += escapedRoom * box.label.size() + 8;  // ", bit 31"
    return room;
}

// valueInListWords of a bit field whose value is `number`, written at `at`: the set boxes by name,
// the first box of each position, an unnamed one as "bit N", "none" where no bit is set.
QChar* writeSetBits(QChar* at, const settingDescription& described, quint32 number)
{
    QChar* const start = at;
    const auto separate = [&] {
        if (at != start)
            at = writePlain(at, QLatin1String(", "));
    };
    const bool any = forEachSetBit(
        described, number,
        [&](const QString& label) {
            separate();
            at = writeOneLine(at, label);
        },
        [&](int position) {
            separate();
            at = writePlain(at, QLatin1String("bit "));
            if (position >= 10)
                *at++ = QLatin1Char(char('0' + position / 10));
            *at++ = QLatin1Char(char('0' + position % 10));
        });
    return any ? at : writePlain(at, QLatin1String("none"));
}

QLatin1String layerName(valueLayer layer)
{
    switch (layer) {
    case valueLayer::described:
        return QLatin1String("default");
    case valueLayer::previousFile:
        return QLatin1String("file");
    case valueLayer::registry:
        return QLatin1String("registry");
    case valueLayer::edited:
        return QLatin1String("edited");
    }
    return QLatin1String();
}

QLatin1String kindName(editorKind kind)
{
    switch (kind) {
    case editorKind::checkBox:
        return QLatin1String("checkbox");
    case editorKind::comboBox:
        return QLatin1String("combobox");
    case editorKind::lineEdit:
        return QLatin1String("lineedit");
    case editorKind::spinBox:
        return QLatin1String("spinbox");
    case editorKind::bits:
        return QLatin1String("bits");
    case editorKind::unknown:
        break;
    }
    return QLatin1String("unknown");
}

// valueInListWords without a text made, for every kind but the bit field (whose names are written
// where they are wanted): a view of the value text or of a label the description holds.
QStringView listedWords(const settingDescription& described, QStringView valueText)
{
    switch (described.kind) {
    case editorKind::checkBox:
        return valueText == QLatin1String("1") ? QStringView(u"on") : QStringView(u"off");
    case editorKind::comboBox: {
        bool ok = false;
        const int index = valueText.toInt(&ok);
        if (ok && index >= 0 && index < described.choices.size())
            return described.choices.at(index);
        break;
    }
    case editorKind::spinBox:
    case editorKind::lineEdit:
        return valueText;
    case editorKind::bits:
    case editorKind::unknown:
        break;
    }
    return QStringView();
}
}  // namespace

QString displayName(const settingDescription& described) { return withoutMnemonic(described.name); }

QString kindWord(const settingDescription& described) { return kindName(described.kind); }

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

void appendTextShown(QString& out, const settingDescription& described, QStringView valueText)
{
    if (valueText.isEmpty()) {
        out += QLatin1String("\"\"");
        return;
    }
    // The words, or a bit field's names written straight into `out`.
    const QStringView words = listedWords(described, valueText);
    bool writesBits = false;
    const quint32 bitsNumber = described.kind == editorKind::bits ? valueText.toUInt(&writesBits, 0) : 0;
    const qsizetype start = out.size();
    out.resize(start + escapedRoom * (words.size() + valueText.size()) + (writesBits ? setBitsRoom(described) : 0) + 3);
    QChar* const begin = out.data();
    QChar* const wordsStart = begin + start;
    QChar* const wordsEnd = writesBits ? writeSetBits(wordsStart, described, bitsNumber) : writeOneLine(wordsStart, words);
    // As valueShownAsListed puts them together. Escaping tells every character apart, so the words
    // and the value text are the same exactly when their escaped forms are.
    QChar* at = writePlain(wordsEnd, QLatin1String(" ("));
    QChar* const textEnd = writeOneLine(at, valueText);
    if (std::equal(wordsStart, wordsEnd, at, textEnd)) {
        out.resize(wordsEnd - begin);
        return;
    }
    *textEnd = QLatin1Char(')');
    out.resize(textEnd + 1 - begin);
}

QString layerWord(const settingValues& values, int setting) { return layerName(values.layer(setting)); }

settingPageNames::settingPageNames(const descriptionData& description)
    : pages(description.settings.size(), int(description.pages.size()))
{
    names.reserve(qsizetype(description.pages.size()) + 1);
    for (const pageDescription& page : description.pages) {
        for (int setting : page.settings)
            pages[std::size_t(setting)] = int(names.size());
        names.append(withoutMnemonic(page.name));
    }
    names.append(QString());
}

QString settingLineHeader()
{
    // Nine columns, in the order of the fields in appendSettingLine; a column added or moved there
    // has to be changed here too.
    return QStringLiteral("page\tname\tmangledName\tkind\tvalue\tvalueText\tfrom\tdiffers\tstored");
}

void appendSettingLine(QString& lines, const settingValues& values, int setting, const QString& page)
{
    const settingDescription& described = values.description(setting);
    settingValues::valueTextBuffer buffer;
    const QStringView valueText = values.valueTextView(setting, buffer);
    // The words, or a bit field's names written straight into the line.
    const QStringView words = listedWords(described, valueText);
    qint64 bitsNumber = 0;
    const bool writesBits = described.kind == editorKind::bits && values.valueNumber(setting, bitsNumber);
    const QString name = displayName(described);
    const settingPlace place = placeOfSetting(described);
    const QLatin1String kind = kindName(described.kind);
    const QLatin1String layer = layerName(values.layer(setting));
    const QLatin1String differs = values.differsFromDefault(setting) ? QLatin1String("yes") : QLatin1String("no");
    const QLatin1String stored = place.inRegistry ? QLatin1String("registry ") : QLatin1String("file ");
    const qsizetype escapedLength = page.size() + name.size() + described.mangledName.size() + words.size() +
                                    valueText.size() + place.name.size();
    const qsizetype start = lines.size();
    // Room for the longest the line can be, cut to what was written: one piece for the whole line.
    lines.resize(start + escapedRoom * escapedLength + (writesBits ? setBitsRoom(described) : 0) + kind.size() + layer.size() + differs.size() + stored.size() + 9);
    QChar* const begin = lines.data();
    QChar* at = begin + start;
    at = writeOneLine(at, page);
    *at++ = QLatin1Char('\t');
    at = writeOneLine(at, name);
    *at++ = QLatin1Char('\t');
    at = writeOneLine(at, described.mangledName);
    *at++ = QLatin1Char('\t');
    at = writePlain(at, kind);
    *at++ = QLatin1Char('\t');
    at = writesBits ? writeSetBits(at, described, quint32(bitsNumber)) : writeOneLine(at, words);
    *at++ = QLatin1Char('\t');
    at = writeOneLine(at, valueText);
    *at++ = QLatin1Char('\t');
    at = writePlain(at, layer);
    *at++ = QLatin1Char('\t');
    at = writePlain(at, differs);
    *at++ = QLatin1Char('\t');
    at = writePlain(at, stored);
    at = writeOneLine(at, place.name);
    *at++ = QLatin1Char('\n');
    lines.resize(at - begin);
}

QJsonObject settingJson(const settingValues& values, int setting, const QString& page)
{
    const settingDescription& described = values.description(setting);
    // The texts go in as they are, without oneLineText, because QJsonDocument does its own
    // escaping when it writes them.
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
    // The key itself depends on the place, so an object has either "registryValue" or
    // "fileElement", never both; "stored" tells which one to look for.
    object.insert(place.inRegistry ? QStringLiteral("registryValue") : QStringLiteral("fileElement"), place.name);
    object.insert(QStringLiteral("stored"), place.inRegistry ? QStringLiteral("registry") : QStringLiteral("file"));
    object.insert(QStringLiteral("default"), valueInListWords(described, values.defaultValueText(setting)));
    object.insert(QStringLiteral("disabled"), !described.enabled);
    // What the setting takes, by kind: its choices, its range, its bits.
    if (described.kind == editorKind::comboBox) {
        QJsonArray choices;
        // The "number" is the index that applyComboBox accepts, so a script can pass it back as
        // the value.
        for (qsizetype index = 0; index < described.choices.size(); ++index)
            choices.append(QJsonObject{{QStringLiteral("label"), described.choices.at(index)},
                                       {QStringLiteral("number"), int(index)}});
        object.insert(QStringLiteral("choices"), choices);
    }
    if (described.kind == editorKind::spinBox) {
        object.insert(QStringLiteral("min"), values.lowestNumber(setting));
        // Raised to the lowest number just as applySpinBox does, so the range reported is the
        // range enforced.
        object.insert(QStringLiteral("max"), std::max(described.maximum, values.lowestNumber(setting)));
    }
    // Each bound is given only when the description has it, so a text field may show "min" without
    // "max", or neither.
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
    const QString shownDefault = textShown(described, defaultText);
    return {page,
            displayName(described),
            described.mangledName,
            values.differsFromDefault(setting) ? value + QStringLiteral(" *") : value,
            shownDefault,
            layerWord(values, setting),
            (place.inRegistry ? QStringLiteral("registry ") : QStringLiteral("file ")) + place.name};
}
