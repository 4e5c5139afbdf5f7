#include "model/valueWords.h"

#include "model/settingDescription.h"

#include <QStringList>

namespace {
// A value as the command line words it: "on"/"off", the text unquoted, an empty entry, "none" set.
const valueWording commandLineWording{QStringLiteral("on"), QStringLiteral("off"), QString(), QStringLiteral("none"), false};

// The set boxes of a bit field by name, the first box of each position; unnamed ones as "bit N".
QString setBits(const settingDescription& described, quint32 number, const QString& noBitSet)
{
    QStringList names;
    const bool any = forEachSetBit(
        described, number, [&](const QString& label) { names.append(label); },
        [&](int position) { names.append(QStringLiteral("bit ") + QString::number(position)); });
    return any ? names.join(QStringLiteral(", ")) : noBitSet;
}
}  // namespace

QString valueInWords(const settingDescription& described, const QString& valueText, const valueWording& wording)
{
    bool ok = false;
    switch (described.kind) {
    case editorKind::checkBox:
        return valueText == QLatin1String("1") ? wording.checked : wording.notChecked;
    case editorKind::comboBox: {
        const int index = valueText.toInt(&ok);
        return ok && index >= 0 && index < described.choices.size() ? described.choices.at(index) : wording.noEntry;
    }
    case editorKind::spinBox:
        return valueText;
    case editorKind::lineEdit:
        return wording.quotesText ? QLatin1Char('"') + valueText + QLatin1Char('"') : valueText;
    case editorKind::bits: {
        const quint32 number = valueText.toUInt(&ok, 0);
        return ok ? setBits(described, number, wording.noBitSet) : QString();
    }
    case editorKind::unknown:
        break;
    }
    return QString();
}

QString valueInListWords(const settingDescription& described, const QString& valueText)
{
    return valueInWords(described, valueText, commandLineWording);
}

QString valueShownAsListed(const settingDescription& described, const QString& valueText)
{
    const QString words = valueInListWords(described, valueText);
    if (words == valueText)
        return valueText;
    // Made in one piece: this is asked for every setting a command changes.
    QString shown;
    shown.reserve(words.size() + valueText.size() + 3);
    shown += words;
    shown += QLatin1String(" (");
    shown += valueText;
    shown += QLatin1Char(')');
    return shown;
}
