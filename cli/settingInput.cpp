/*
 * Checks a text given for one setting and changes the setting's value when the text fits.
 * applyInput turns away disabled settings and passes the rest to the function for the setting's
 * kind. The answer is an empty string when the text was applied, or else a phrase without a
 * subject, such as "takes 1 or 0", which reads as a sentence once the setting's name is put before
 * it. The form widens what is accepted: a typed value may also be a word, a choice's label or
 * signed bit names. Number boxes and text fields treat both forms alike.
 */
#include "cli/settingInput.h"

#include "cli/settingReport.h"
#include "export/xmlStorable.h"
#include "machine/registry.h"
#include "model/settingValues.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {
QString applyCheckBox(settingValues& values, int setting, const QString& input, valueForm form)
{
    // Lowercased once, so "ON" and "True" fit as well. The digits are taken in both forms, the
    // words only when typed.
    const QString word = input.toLower();
    const bool typed = form == valueForm::typed;
    if (word == QLatin1String("1") || (typed && (word == QLatin1String("on") || word == QLatin1String("true"))))
        values.setChecked(setting, true);
    else if (word == QLatin1String("0") || (typed && (word == QLatin1String("off") || word == QLatin1String("false"))))
        values.setChecked(setting, false);
    else
        return typed ? QCoreApplication::translate("drvTunerCli", "takes on, off, 1, 0, true or false") : QCoreApplication::translate("drvTunerCli", "takes 1 or 0");
    return QString();
}

QString applyComboBox(settingValues& values, int setting, const QString& input, valueForm form)
{
    const QStringList& choices = values.description(setting).choices;
    if (form == valueForm::typed) {
        // Labels are tried before indexes. With the choices "2", "4" and "8", a typed "2" picks
        // the label at index 0, while the same text in the value text form picks index 2, the
        // choice "8". Of two equal labels the first wins.
        for (int index = 0; index < choices.size(); ++index) {
            if (choices.at(index).compare(input, Qt::CaseInsensitive) == 0) {
                values.setIndex(setting, index);
                return QString();
            }
        }
    }
    bool isNumber = false;
    // Base 10 is given, so "010" means 10 and "0x1" is refused.
    const int index = input.toInt(&isNumber, 10);
    if (isNumber && index >= 0 && index < choices.size()) {
        values.setIndex(setting, index);
        return QString();
    }
    QStringList listed;
    for (int entry = 0; entry < choices.size(); ++entry)
        listed.append(QStringLiteral("%1 \"%2\"").arg(entry).arg(choices.at(entry)));
    if (listed.isEmpty())
        return QCoreApplication::translate("drvTunerCli", "has no choices");
    return QCoreApplication::translate("drvTunerCli", "takes one of its choices by label or index: %1").arg(listed.join(QStringLiteral(", ")));
}

QString applySpinBox(settingValues& values, int setting, const QString& input)
{
    const int lowest = values.lowestNumber(setting);
    // A maximum below the lowest number would leave a range that nothing fits. Raised to it, a
    // lowest of 5 with a maximum of 0 gives the range 5 to 5.
    const int highest = std::max(values.description(setting).maximum, lowest);
    bool isNumber = false;
    const int number = input.toInt(&isNumber, 10);
    if (!isNumber || number < lowest || number > highest)
        return QCoreApplication::translate("drvTunerCli", "takes a whole number from %1 to %2").arg(lowest).arg(highest);
    values.setNumber(setting, number);
    return QString();
}

QString applyLineEdit(settingValues& values, int setting, const QString& input)
{
    const settingDescription& described = values.description(setting);
    // An empty text is this setting's value only where it is its default: nothing is stored then.
    if (input.isEmpty() && values.defaultValueText(setting).isEmpty()) {
        values.restoreDefault(setting);
        return QString();
    }
    if (input.isEmpty())
        return QCoreApplication::translate("drvTunerCli", "takes a text that is not empty");
    // The panel's one-line field takes no line break; a text that holds one as read from the
    // configuration file stays as it is.
    const bool lineBreak = input.contains(QLatin1Char('\n')) || input.contains(QLatin1Char('\r'));
    if (lineBreak && input != values.valueText(setting))
        return QCoreApplication::translate("drvTunerCli", "takes one line of text, without a line break");
    if (described.format == QLatin1String("Int")) {
        // As the panel's field accepts it: a whole number within the validator's range.
        const int bottom = described.hasValidatorBottom ? described.validatorBottom : INT_MIN;
        // A bound the description does not have becomes the limit of int, so the test and the
        // message below always have two numbers to work with.
        const int top = described.hasValidatorTop ? described.validatorTop : INT_MAX;
        bool isNumber = false;
        const int number = input.toInt(&isNumber, 10);
        if (!isNumber || number < bottom || number > top)
            return QCoreApplication::translate("drvTunerCli", "takes a whole number from %1 to %2").arg(bottom).arg(top);
    }
    // The last two tests depend on where the setting is stored, and one of them applies to each
    // text that gets here. A text for the registry has to be a number even when the setting's
    // format is not "Int".
    if (described.registryKey.isEmpty() && !isStorableInXml(described.mangledName, input))
        return QCoreApplication::translate("drvTunerCli", "cannot hold this text in the configuration file");
    if (!described.registryKey.isEmpty() && !isRegistryNumber(input))
        return QCoreApplication::translate("drvTunerCli", "is kept in the registry and takes a 32-bit number (decimal, 0x... or a leading 0 for octal)");
    values.setText(setting, input);
    return QString();
}

// The first box at each position takes that bit; the others of the position are cleared.
void applyBitNumber(settingValues& values, int setting, quint32 number)
{
    const auto& bitItems = values.description(setting).bitItems;
    quint32 taken = 0;
    for (int box = 0; box < int(bitItems.size()); ++box) {
        // The remainder keeps the shift below 32, since shifting a 32-bit number by its width or
        // more is undefined. Position 33 therefore means bit 1.
        const quint32 mask = quint32(1) << (quint32(bitItems[std::size_t(box)].position) % 32);
        const bool first = (taken & mask) == 0;
        taken |= mask;
        // Written for every box, so the number replaces the whole state. With boxes at positions
        // 0, 0 and 3, the number 9 sets the first, clears the second because bit 0 is already
        // taken, and sets the third.
        values.setBitState(setting, box, first && (number & mask) != 0);
    }
}

QString applyBitNames(settingValues& values, int setting, const QStringList& tokens)
{
    const auto& bitItems = values.description(setting).bitItems;
    // Only the boxes named are touched and the others keep their state, unlike a number, which
    // sets or clears them all.
    for (const QString& token : tokens) {
        const bool set = token.startsWith(QLatin1Char('+'));
        const QString bitName = token.mid(1);
        int found = -1;
        // Stops at the first match, so of two bits with the same label the earlier one is changed.
        for (int box = 0; box < int(bitItems.size()) && found < 0; ++box)
            if (!bitItems[std::size_t(box)].label.isEmpty() &&
                bitItems[std::size_t(box)].label.compare(bitName, Qt::CaseInsensitive) == 0)
                found = box;
        if (found < 0) {
            QStringList named;
            for (const bitDescription& bit : bitItems)
                if (!bit.label.isEmpty())
                    named.append(bit.label);
            return named.isEmpty() ? QCoreApplication::translate("drvTunerCli",
                                                                 "has no bit named \"%1\"; its bits have no names, "
                                                                 "give a number")
                                         .arg(bitName)
                                   : QCoreApplication::translate("drvTunerCli", "has no bit named \"%1\"; its bits: %2")
                                         .arg(bitName, named.join(QStringLiteral(", ")));
        }
        values.setBitState(setting, found, set);
    }
    return QString();
}

QString applyBits(settingValues& values, int setting, const QString& input, valueForm form)
{
    const QStringList tokens = input.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Each part must have a sign and at least one character after it. In "+a,b" the second part
    // has none, so the whole text is tried as a number and refused. A typed "-5" is taken as the
    // name "5" to clear, not as a negative number.
    const bool byName = form == valueForm::typed && !tokens.isEmpty() &&
                        std::all_of(tokens.begin(), tokens.end(), [](const QString& token) {
                            return token.size() > 1 && (token.startsWith(QLatin1Char('+')) || token.startsWith(QLatin1Char('-')));
                        });
    if (byName)
        return applyBitNames(values, setting, tokens);

    bool isNumber = false;
    // Base 0 lets the prefix choose: "0x1F" is 31 and "010" is octal 8.
    quint32 number = input.toUInt(&isNumber, 0);
    // toUInt refuses a minus sign, so a negative number in the value text form is read here and
    // keeps its bit pattern: "-1" becomes 0xFFFFFFFF.
    if (!isNumber) {
        const int signedNumber = input.toInt(&isNumber, 0);
        number = quint32(signedNumber);
    }
    if (!isNumber)
        return form == valueForm::typed ? QCoreApplication::translate("drvTunerCli", "takes a number (decimal or 0x...) or +name/-name of its bits")
                                        : QCoreApplication::translate("drvTunerCli", "takes a number (decimal or 0x...)");
    // Collects the bits that have a box, to refuse a number that the boxes cannot show in full.
    // Boxes at positions 0 and 2 give 5; the number 6 then leaves 6 & ~5 = 2 and is refused with
    // 0x00000002 in the message, where applying it would drop bit 1 unnoticed.
    quint32 boxes = 0;
    for (const bitDescription& bit : values.description(setting).bitItems)
        boxes |= quint32(1) << (quint32(bit.position) % 32);
    if ((number & ~boxes) != 0)
        return QCoreApplication::translate("drvTunerCli", "has no box for the bits 0x%1 of this number").arg(number & ~boxes, 8, 16, QLatin1Char('0'));
    applyBitNumber(values, setting, number);
    return QString();
}
}  // namespace

QString applyInput(settingValues& values, int setting, const QString& input, valueForm form)
{
    // Tested before the kind, so no text, however valid, changes a disabled setting.
    if (!values.description(setting).enabled)
        return QCoreApplication::translate("drvTunerCli", "is disabled in the description");
    switch (values.description(setting).kind) {
    case editorKind::checkBox:
        return applyCheckBox(values, setting, input, form);
    case editorKind::comboBox:
        return applyComboBox(values, setting, input, form);
    case editorKind::spinBox:
        return applySpinBox(values, setting, input);
    case editorKind::lineEdit:
        return applyLineEdit(values, setting, input);
    case editorKind::bits:
        return applyBits(values, setting, input, form);
    case editorKind::unknown:
        break;
    }
    return QCoreApplication::translate("drvTunerCli", "cannot be set");
}
