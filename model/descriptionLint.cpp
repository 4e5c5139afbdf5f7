#include "model/descriptionLint.h"

#include "model/descriptionData.h"
#include "model/descriptionParser.h"
#include "model/nestingLimit.h"

#include "xml/xmlCharacters.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <deque>

namespace {
using noteKind = descriptionNote::noteKind;

// Digits only, after an optional plus sign: a decimal number, however large.
bool isDecimalDigits(const QString& text)
{
    // toInt takes a leading plus too, so "+99999999999" has to count as a number here as well.
    const QStringView digits = text.startsWith(QLatin1Char('+')) ? QStringView(text).mid(1) : QStringView(text);
    // The test for empty comes first because all_of is true of an empty range: "" or a lone "+"
    // would otherwise pass as a number.
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A name may itself contain "%2". The callers therefore pass the label and the other values in one
// arg call, which fills all places at once; chained calls would replace the marks inside the name.
QString itemLabel(const QString& name) { return QCoreApplication::translate("descriptionLint", "Item \"%1\"").arg(name); }

// A RegistryKey as the linter compares them: as Windows matches value names, without regard to
// case, folded as QString::toLower folds it. An ASCII key is held as written and its letters folded
// when hashed and compared; any other key is held folded by toLower, which leaves no ASCII capital.
struct foldedKey {
    QStringView text;
};

char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

bool operator==(foldedKey left, foldedKey right)
{
    return left.text.size() == right.text.size() &&
           std::equal(left.text.begin(), left.text.end(), right.text.begin(),
                      [](QChar a, QChar b) { return foldAscii(a.unicode()) == foldAscii(b.unicode()); });
}

size_t qHash(foldedKey key, size_t seed)
{
    size_t hash = seed;
    for (QChar c : key.text)
        hash = (hash ^ foldAscii(c.unicode())) * 0x100000001b3ULL;
    return hash ^ (hash >> 29);
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// An Item's names as written: every Item the page walk reaches claims its element and registry
// value, whether the panel keeps it or leaves it out. The texts are the parsed description's own.
struct itemNames {
    const QString& name;
    int line = 0;
    const QString& mangledName;   // null when absent
    const QString& registryKey;
    const QString& registryType;  // null when absent
};

// Checks the parsed description: its settings and the notes the parser took, in document order.
class linter {
public:
    explicit linter(const descriptionData& data);

    QList<lintFinding> run();

private:
    void checkSetting(const settingDescription& setting, const descriptionNote* first, const descriptionNote* last);
    void checkMangledName(const itemNames& item);
    void checkRegistryKey(const itemNames& item);
    void checkSkippedItem(const descriptionNote& note);
    bool reportArrangement(const descriptionNote& note);
    void reportOfSetting(const descriptionNote& note, const settingDescription& setting);
    void reportDefault(const descriptionNote& note, const settingDescription& setting, const QString& label);
    void reportBitCount(const descriptionNote& note, const QString& label);

    void error(int line, const QString& code, const QString& message);
    void warning(int line, const QString& code, const QString& message);

    const descriptionData& data;
    QList<lintFinding> findings;
    // Each name's first line, by the name the panel uses. The keys view the description's texts or,
    // where a name had to be changed first, the copy kept here; a deque never moves its texts.
    QHash<QStringView, int> mangledNameLines;
    QHash<foldedKey, int> registryKeyLines;
    std::deque<QString> keptTexts;
    const QString noText;
};

linter::linter(const descriptionData& data) : data(data)
{
    const auto items = qsizetype(data.settings.size() + data.skippedItems.size());
    mangledNameLines.reserve(items);
    registryKeyLines.reserve(items);
}

// Walks settings and notes together with one cursor into the notes, which only moves forward. It
// relies on the parser adding notes in document order: those between settings carry the index of
// the setting to come, followed by that setting's own under the same index. A Depend between
// settings 0 and 1 has index 1, so it is reported after setting 0 and before setting 1.
QList<lintFinding> linter::run()
{
    // The parser still delivers what it read before the damage, but that part is not checked: the
    // fault is then the single finding.
    if (!data.wellFormed) {
        error(data.faultPosition.line, QStringLiteral("malformed-xml"),
              QCoreApplication::translate("descriptionLint", "not well-formed XML (column %1): %2")
                  .arg(QString::number(data.faultPosition.column), data.faultMessage));
        return findings;
    }
    // The notes between two settings come before the next one; a setting's own notes follow its names.
    const std::vector<descriptionNote>& notes = data.notes;
    std::size_t next = 0;
    // Runs one round more than there are settings, so that notes after the last setting, or in a
    // description without settings, are still reported. The exit stands in the middle for that
    // reason.
    for (std::size_t index = 0;; ++index) {
        while (next < notes.size() && !notes[next].ofSetting && std::size_t(notes[next].settingIndex) == index) {
            // A note that reportArrangement declines can here only be a skipped Item, which also
            // claims its names.
            if (!reportArrangement(notes[next]))
                checkSkippedItem(notes[next]);
            ++next;
        }
        if (index == data.settings.size())
            break;
        const std::size_t first = next;
        while (next < notes.size() && notes[next].ofSetting && std::size_t(notes[next].settingIndex) == index)
            ++next;
        // The setting's notes are the half-open range from first to next, possibly empty. Pointer
        // arithmetic allows first to equal notes.size(), where indexing would not.
        checkSetting(data.settings[index], notes.data() + first, notes.data() + next);
    }
    return findings;
}

void linter::checkSetting(const settingDescription& setting, const descriptionNote* first, const descriptionNote* last)
{
    const QString* mangledName = &setting.mangledName;
    const QString* registryType = &noText;
    for (const descriptionNote* note = first; note != last; ++note) {
        if (note->kind == noteKind::noMangledName)
            mangledName = &noText;
        else if (note->kind == noteKind::mangledNameWithSpaces)
            mangledName = &note->text;
        else if (note->kind == noteKind::unknownRegistryType)
            registryType = &note->text;
    }
    const itemNames item{setting.name, setting.position.line, *mangledName, setting.registryKey, *registryType};
    checkMangledName(item);
    checkRegistryKey(item);
    for (const descriptionNote* note = first; note != last; ++note) {
        if (!reportArrangement(*note))
            reportOfSetting(*note, setting);
    }
}

void linter::checkMangledName(const itemNames& item)
{
    if (item.mangledName.isNull()) {
        warning(item.line, QStringLiteral("no-mangled-name"),
                QCoreApplication::translate("descriptionLint",
                                            "%1 has no MangledName: its element name changes at every start, so "
                                            "its stored value is never found again")
                    .arg(itemLabel(item.name)));
        return;
    }
    QString mangled = item.mangledName;
    mangled.remove(QLatin1Char(' '));  // as the panel does; without spaces, no copy is made
    if (!isXmlElementName(mangled)) {
        error(item.line, QStringLiteral("bad-mangled-name"),
              QCoreApplication::translate("descriptionLint", "%1: MangledName \"%2\" cannot be an XML element name")
                  .arg(itemLabel(item.name), item.mangledName));
        return;
    }
    const auto first = mangledNameLines.constFind(mangled);
    if (first != mangledNameLines.constEnd()) {
        error(item.line, QStringLiteral("duplicate-mangled-name"),
              QCoreApplication::translate("descriptionLint", "%1: MangledName \"%2\" is already used on line %3")
                  .arg(itemLabel(item.name), mangled, QString::number(*first)));
        return;
    }
    if (mangled.constData() != item.mangledName.constData())
        keptTexts.push_back(mangled);
    mangledNameLines.insert(mangled, item.line);
}

void linter::checkRegistryKey(const itemNames& item)
{
    if (item.registryKey.isEmpty())
        return;
    const QString type = item.registryType.isNull() ? QStringLiteral("REG_DWORD") : item.registryType;
    if (type != QLatin1String("REG_DWORD") && type != QLatin1String("REG_BINARY"))
        warning(item.line, QStringLiteral("unknown-registry-type"),
                QCoreApplication::translate("descriptionLint", "%1: RegistryType \"%2\" is taken as REG_DWORD")
                    .arg(itemLabel(item.name), type));
    const bool ascii = isAscii(item.registryKey);
    const QString folded = ascii ? item.registryKey : item.registryKey.toLower();
    const auto first = registryKeyLines.constFind(foldedKey{folded});
    if (first != registryKeyLines.constEnd()) {
        error(item.line, QStringLiteral("duplicate-registry-key"),
              QCoreApplication::translate("descriptionLint", "%1: RegistryKey \"%2\" is already used on line %3")
                  .arg(itemLabel(item.name), item.registryKey, QString::number(*first)));
        return;
    }
    if (!ascii)
        keptTexts.push_back(folded);
    registryKeyLines.insert(foldedKey{folded}, item.line);
}

void linter::checkSkippedItem(const descriptionNote& note)
{
    if (note.kind != noteKind::skippedItem)
        return;
    const skippedItem& item = data.skippedItems[std::size_t(note.number)];
    const itemNames names{item.name, item.where.line, item.mangledName, item.registryKey, item.registryType};
    checkMangledName(names);
    checkRegistryKey(names);
    const QString label = itemLabel(item.name);
    if (!item.hasItemType)
        error(note.where.line, QStringLiteral("unknown-kind"),
              QCoreApplication::translate("descriptionLint", "%1 has no ItemType and is left out").arg(label));
    else
        error(note.where.line, QStringLiteral("unknown-kind"),
              QCoreApplication::translate("descriptionLint", "%1: unknown editor kind \"%2\"; the Item is left out")
                  .arg(label, item.kind));
}

// What the walk of pages and bit fields leaves out or ignores; false for any other note.
bool linter::reportArrangement(const descriptionNote& note)
{
    // Both callers ask here first, because a bit field's elements go through the same walk as a
    // page's: a Layout inside a Group, or nesting too deep, can be noted between settings or
    // within one.
    switch (note.kind) {
    case noteKind::noPages:
        warning(note.where.line, QStringLiteral("no-pages"),
                QCoreApplication::translate("descriptionLint", "no Tab element: the panel shows no pages"));
        return true;
    case noteKind::dependElement:
        warning(note.where.line, QStringLiteral("depend"),
                QCoreApplication::translate("descriptionLint", "Depend has no effect"));
        return true;
    case noteKind::layoutInGroup:
        error(note.where.line, QStringLiteral("layout-in-group"),
              QCoreApplication::translate("descriptionLint", "a Layout inside a Group is left out with everything in it"));
        return true;
    case noteKind::nestedTooDeep:
        error(note.where.line, QStringLiteral("nesting-too-deep"),
              QCoreApplication::translate("descriptionLint", "%1 nested deeper than %2 levels is left out with everything in it")
                  .arg(note.text, QString::number(maxNestingDepth)));
        return true;
    default:
        return false;
    }
}

// Words the notes taken while a setting was read, from the note's own text and number or from the
// parsed setting. Findings carry the note's line, which is often that of an inner element and not
// the Item's.
void linter::reportOfSetting(const descriptionNote& note, const settingDescription& setting)
{
    const QString label = itemLabel(setting.name);
    switch (note.kind) {
    // One note per limit: a spin box without Min and Max gets two warnings.
    case noteKind::missingLimit:
        warning(note.where.line, QStringLiteral("missing-limit"),
                QCoreApplication::translate("descriptionLint", "%1: spin box without %2; the panel shows a message at every start")
                    .arg(label, note.text));
        break;
    // The parser tests this before the default and then skips the default's range, so Min 10 with
    // Max 5 gives this error alone.
    case noteKind::minAboveMax:
        error(note.where.line, QStringLiteral("min-above-max"),
              QCoreApplication::translate("descriptionLint", "%1: Min %2 is above Max %3")
                  .arg(label, QString::number(setting.minimum), QString::number(setting.maximum)));
        break;
    case noteKind::defaultOutOfRange:
        reportDefault(note, setting, label);
        break;
    case noteKind::noChoices:
        error(note.where.line, QStringLiteral("default-past-last-choice"),
              QCoreApplication::translate("descriptionLint",
                                          "%1: combo box without choices; its default lies past the last choice")
                  .arg(label));
        break;
    case noteKind::badBitCount:
        reportBitCount(note, label);
        break;
    // The note's number is the count of bits, hence the subtraction: with Number 8, Position "8"
    // is reported as outside 0..7. A bit field without Number has 32 bits, so 0..31.
    case noteKind::bitPositionOutOfRange:
        error(note.where.line, QStringLiteral("bit-position-out-of-range"),
              QCoreApplication::translate("descriptionLint", "%1: BitItem Position \"%2\" lies outside 0..%3")
                  .arg(label, note.text, QString::number(note.number - 1)));
        break;
    case noteKind::bitPositionRepeated:
        error(note.where.line, QStringLiteral("bit-position-repeated"),
              QCoreApplication::translate("descriptionLint", "%1: BitItem Position %2 is already used on line %3")
                  .arg(label, QString::number(note.number), QString::number(note.firstUse.line)));
        break;
    default:  // the names' notes, which checkSetting takes
        break;
    }
}

// Works out again why the parser objected, since one kind of note covers several cases: a spin box
// outside its limits, and a line edit whose default is no number, is out of range or is below a
// lone Min.
void linter::reportDefault(const descriptionNote& note, const settingDescription& setting, const QString& label)
{
    // A spin box's default that is no number was read as 0. With Min 1 and Max 10, "abc" is
    // therefore noted and worded as lying outside 1..10.
    if (setting.kind == editorKind::spinBox) {
        error(note.where.line, QStringLiteral("default-out-of-range"),
              QCoreApplication::translate("descriptionLint", "%1: default \"%2\" lies outside Min..Max %3..%4")
                  .arg(label, note.text, QString::number(setting.minimum), QString::number(setting.maximum)));
        return;
    }
    // An "int" line edit, which honours Max only together with Min.
    bool isNumber = false;
    // Only the flag matters; the value was already compared with the limits by the parser.
    note.text.toInt(&isNumber, 10);
    QString message;
    // The order of the cases matters. A top limit exists only along with a bottom one, so both can
    // be quoted in the second case. What remains has a Min alone and can only lie below it:
    // default "3" with Min 5.
    if (!isNumber)
        message = QCoreApplication::translate("descriptionLint", "%1: default \"%2\" is not a whole number").arg(label, note.text);
    else if (setting.hasValidatorTop)
        message = QCoreApplication::translate("descriptionLint", "%1: default \"%2\" lies outside Min..Max %3..%4")
                      .arg(label, note.text, QString::number(setting.validatorBottom), QString::number(setting.validatorTop));
    else
        message = QCoreApplication::translate("descriptionLint", "%1: default \"%2\" lies below Min %3")
                      .arg(label, note.text, QString::number(setting.validatorBottom));
    error(note.where.line, QStringLiteral("default-out-of-range"), message);
}

// Tells apart why the count was not taken as written. "40" is an error and 32 bits are shown;
// "99999999999" overflows toInt, reads as 0 and shows none, yet is still an error for being too
// large; "-3" and "abc" are warnings and show none.
void linter::reportBitCount(const descriptionNote& note, const QString& label)
{
    const QString numberText = note.text.trimmed();
    bool isNumber = false;
    const int bitCount = numberText.toInt(&isNumber, 10);
    // isDecimalDigits is asked only when toInt failed, where it separates a number too large for
    // an int from text that is no number. A huge negative number fails it because of its minus
    // sign and gets the warning.
    if (isNumber ? bitCount > 32 : isDecimalDigits(numberText))
        error(note.where.line, QStringLiteral("number-above-32"),
              isNumber ? QCoreApplication::translate("descriptionLint", "%1: Number %2 is above 32; only 32 bits are shown")
                             .arg(label, numberText)
                       : QCoreApplication::translate("descriptionLint",
                                                     "%1: Number %2 is above 32 and too large to read; no bits are shown")
                             .arg(label, numberText));
    else
        warning(note.where.line, QStringLiteral("bad-number"),
                QCoreApplication::translate("descriptionLint", "%1: Number \"%2\" is no count of bits; no bits are shown")
                    .arg(label, numberText));
}

// Appends at the end, as warning() does, so the order of calls is the order of the result.
void linter::error(int line, const QString& code, const QString& message)
{
    findings.append({lintFinding::severity::error, line, code, message});
}

void linter::warning(int line, const QString& code, const QString& message)
{
    findings.append({lintFinding::severity::warning, line, code, message});
}
}  // namespace

QList<lintFinding> lintDescription(const QByteArray& description)
{
    const descriptionData data = parseDescription(description, descriptionUse::settingsOnly);
    return linter(data).run();
}

// Matches the severity exactly: counting warnings does not include errors. An empty list gives 0.
int countFindings(const QList<lintFinding>& findings, lintFinding::severity level)
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [level](const lintFinding& finding) { return finding.level == level; }));
}
