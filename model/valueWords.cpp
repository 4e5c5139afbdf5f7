#include "model/valueWords.h"

#include "model/settingDescription.h"

#include <QSet>
#include <QStringList>

namespace {
// The set boxes of a bit field by name, the first box of each position; unnamed ones as "bit N".
QString setBits(const settingDescription& described, quint32 number)
{
    QStringList names;
    QSet<int> served;
    for (const bitDescription& box : described.bitItems) {
        if (box.position < 0 || box.position > 31 || served.contains(box.position))
            continue;
        served.insert(box.position);
        if ((number >> box.position) & 1u)
            names.append(box.label.isEmpty() ? QStringLiteral("bit %1").arg(box.position) : box.label);
    }
    return names.isEmpty() ? QStringLiteral("no bit set") : names.join(QStringLiteral(", "));
}
}  // namespace

QString valueInWords(const settingDescription& described, const QString& valueText)
{
    bool ok = false;
    switch (described.kind) {
    case editorKind::checkBox:
        return valueText == QLatin1String("1") ? QStringLiteral("checked") : QStringLiteral("not checked");
    case editorKind::comboBox: {
        const int index = valueText.toInt(&ok);
        return ok && index >= 0 && index < described.choices.size() ? described.choices.at(index) : QStringLiteral("no entry");
    }
    case editorKind::spinBox:
        return valueText;
    case editorKind::lineEdit:
        return QLatin1Char('"') + valueText + QLatin1Char('"');
    case editorKind::bits: {
        const quint32 number = valueText.toUInt(&ok, 0);
        return ok ? setBits(described, number) : QString();
    }
    case editorKind::unknown:
        break;
    }
    return QString();
}
