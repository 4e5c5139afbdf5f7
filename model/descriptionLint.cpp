#include "model/descriptionLint.h"

#include "model/names.h"
#include "model/nestingLimit.h"

#include "xml/xmlCharacters.h"
#include "xml/xmlDocument.h"
#include "xml/xmlNode.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>

namespace {
// Digits only, after an optional plus sign: a decimal number, however large.
bool isDecimalDigits(const QString& text)
{
    const QStringView digits = text.startsWith(QLatin1Char('+')) ? QStringView(text).mid(1) : QStringView(text);
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Walks the description as the panel builds it and records what it finds on the way.
class linter {
public:
    QList<lintFinding> run(const QByteArray& description);

private:
    void walkContainer(const xmlNode& container, int depth);
    void walkGroup(const xmlNode& group, int depth);
    bool withinNestingLimit(const xmlNode& element, int depth);
    void checkItem(const xmlNode& item);
    void checkMangledName(const xmlNode& item, const QString& label);
    void checkRegistryKey(const xmlNode& item, const QString& label);
    void checkSpinBox(const xmlNode& itemType, const QString& label);
    void checkLineEdit(const xmlNode& itemType, const QString& label);
    void checkComboBox(const xmlNode& itemType, const QString& label);
    void checkBits(const xmlNode& itemType, const QString& label);
    void walkBitContainer(const xmlNode& container, int depth, bool inGroup, const QString& label);
    void checkBitPosition(const xmlNode& bitItem, int position, bool valid, int bitCount, const QString& label);

    void add(lintFinding::severity level, const xmlNode& node, const QString& code, const QString& message);
    void error(const xmlNode& node, const QString& code, const QString& message);
    void warning(const xmlNode& node, const QString& code, const QString& message);

    QList<lintFinding> findings;
    QHash<QString, int> mangledNameLines;
    QHash<QString, int> registryKeyLines;  // lower case: Windows matches value names without regard to case
    QHash<int, int> bitPositionLines;      // of the bit field being checked
};

QList<lintFinding> linter::run(const QByteArray& description)
{
    xmlDocument document;
    if (!document.read(description)) {
        const xmlPosition fault = document.faultPosition();
        findings.append({lintFinding::severity::error, fault.line, QStringLiteral("malformed-xml"),
                         QStringLiteral("not well-formed XML (column %1): %2").arg(fault.column).arg(document.faultMessage())});
        return findings;
    }
    const xmlNode root = document.documentElement();
    if (root.firstChildElement(names::tab).isNull())
        warning(root, QStringLiteral("no-pages"), QStringLiteral("no Tab element: the panel shows no pages"));
    for (xmlNode page = root.firstChildElement(names::tab); !page.isNull();
         page = page.nextSiblingElement(names::tab))
        walkContainer(page, 0);
    return findings;
}

// A Tab or a Layout: Items, Groups, Layouts and Depends in any order.
void linter::walkContainer(const xmlNode& container, int depth)
{
    for (xmlNode child = container.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == names::item) {
            checkItem(child);
        } else if (name == names::group) {
            walkGroup(child, depth + 1);
        } else if (name == names::layout) {
            if (withinNestingLimit(child, depth + 1))
                walkContainer(child, depth + 1);
        } else if (name == names::depend) {
            warning(child, QStringLiteral("depend"), QStringLiteral("Depend has no effect"));
        }
    }
}

void linter::walkGroup(const xmlNode& group, int depth)
{
    if (!withinNestingLimit(group, depth))
        return;
    for (xmlNode child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == names::item)
            checkItem(child);
        else if (name == names::group)
            walkGroup(child, depth + 1);
        else if (name == names::layout)
            error(child, QStringLiteral("layout-in-group"),
                  QStringLiteral("a Layout inside a Group is left out with everything in it"));
        else if (name == names::depend)
            warning(child, QStringLiteral("depend"), QStringLiteral("Depend has no effect"));
    }
}

bool linter::withinNestingLimit(const xmlNode& element, int depth)
{
    if (depth <= maxNestingDepth)
        return true;
    error(element, QStringLiteral("nesting-too-deep"),
          QStringLiteral("%1 nested deeper than %2 levels is left out with everything in it")
              .arg(element.tagName())
              .arg(maxNestingDepth));
    return false;
}

void linter::checkItem(const xmlNode& item)
{
    const QString label = QStringLiteral("Item ") + quoted(item.attribute(names::name));
    checkMangledName(item, label);
    checkRegistryKey(item, label);

    const xmlNode itemType = item.firstChildElement(names::itemType);
    if (itemType.isNull()) {
        error(item, QStringLiteral("unknown-kind"), label + QStringLiteral(" has no ItemType and is left out"));
        return;
    }
    const QString kind = itemType.attribute(names::type).trimmed();
    if (kind == names::spinBox)
        checkSpinBox(itemType, label);
    else if (kind == names::lineEdit)
        checkLineEdit(itemType, label);
    else if (kind == names::comboBox)
        checkComboBox(itemType, label);
    else if (kind == names::bits)
        checkBits(itemType, label);
    else if (kind != names::checkBox && kind != names::bitItem)
        error(itemType, QStringLiteral("unknown-kind"),
              label + QStringLiteral(": unknown editor kind ") + quoted(kind) + QStringLiteral("; the Item is left out"));
}

void linter::checkMangledName(const xmlNode& item, const QString& label)
{
    if (!item.hasAttribute(names::mangledName)) {
        warning(item, QStringLiteral("no-mangled-name"),
                label + QStringLiteral(" has no MangledName: its element name changes at every start, so its "
                                       "stored value is never found again"));
        return;
    }
    QString mangled = item.attribute(names::mangledName);
    mangled.remove(QLatin1Char(' '));  // as the panel does
    if (!isXmlElementName(mangled)) {
        error(item, QStringLiteral("bad-mangled-name"),
              label + QStringLiteral(": MangledName ") + quoted(item.attribute(names::mangledName))
                  + QStringLiteral(" cannot be an XML element name"));
        return;
    }
    const auto first = mangledNameLines.constFind(mangled);
    if (first != mangledNameLines.constEnd()) {
        error(item, QStringLiteral("duplicate-mangled-name"),
              label + QStringLiteral(": MangledName ") + quoted(mangled)
                  + QStringLiteral(" is already used on line %1").arg(*first));
        return;
    }
    mangledNameLines.insert(mangled, item.position().line);
}

void linter::checkRegistryKey(const xmlNode& item, const QString& label)
{
    const QString key = item.attribute(names::registryKey);
    if (key.isEmpty())
        return;
    const QString type = item.hasAttribute(names::registryType) ? item.attribute(names::registryType) : QStringLiteral("REG_DWORD");
    if (type != QLatin1String("REG_DWORD") && type != QLatin1String("REG_BINARY"))
        warning(item, QStringLiteral("unknown-registry-type"),
                label + QStringLiteral(": RegistryType ") + quoted(type) + QStringLiteral(" is taken as REG_DWORD"));
    const QString folded = key.toLower();
    const auto first = registryKeyLines.constFind(folded);
    if (first != registryKeyLines.constEnd()) {
        error(item, QStringLiteral("duplicate-registry-key"),
              label + QStringLiteral(": RegistryKey ") + quoted(key)
                  + QStringLiteral(" is already used on line %1").arg(*first));
        return;
    }
    registryKeyLines.insert(folded, item.position().line);
}

void linter::checkSpinBox(const xmlNode& itemType, const QString& label)
{
    for (const QString& limit : {names::min, names::max}) {
        if (!itemType.hasAttribute(limit))
            warning(itemType, QStringLiteral("missing-limit"),
                    label + QStringLiteral(": spin box without ") + limit
                        + QStringLiteral("; the panel shows a message at every start"));
    }
    const int minimum = itemType.attribute(names::min).toInt(nullptr, 10);
    const int maximum = itemType.hasAttribute(names::max) ? itemType.attribute(names::max).toInt(nullptr, 10) : minimum;
    if (minimum > maximum) {
        error(itemType, QStringLiteral("min-above-max"),
              label + QStringLiteral(": Min %1 is above Max %2").arg(minimum).arg(maximum));
        return;
    }
    const xmlNode value = itemType.firstChildElement(names::value);
    if (value.isNull() || !value.hasAttribute(names::defaultMarker))
        return;
    const int defaultValue = value.text().toInt(nullptr, 10);
    if (defaultValue < minimum || defaultValue > maximum)
        error(value, QStringLiteral("default-out-of-range"),
              label + QStringLiteral(": default ") + quoted(value.text())
                  + QStringLiteral(" lies outside Min..Max %1..%2").arg(minimum).arg(maximum));
}

void linter::checkLineEdit(const xmlNode& itemType, const QString& label)
{
    if (itemType.attribute(names::format) != names::intFormat)
        return;
    const xmlNode value = itemType.firstChildElement(names::value);
    if (value.isNull() || value.text().isEmpty())
        return;
    bool isNumber = false;
    const int defaultValue = value.text().toInt(&isNumber, 10);
    if (!isNumber) {
        error(value, QStringLiteral("default-out-of-range"),
              label + QStringLiteral(": default ") + quoted(value.text()) + QStringLiteral(" is not a whole number"));
        return;
    }
    // The line edit honours Max only together with Min.
    if (!itemType.hasAttribute(names::min))
        return;
    const int minimum = itemType.attribute(names::min).toInt(nullptr, 10);
    const bool hasMaximum = itemType.hasAttribute(names::max);
    const int maximum = itemType.attribute(names::max).toInt(nullptr, 10);
    if (defaultValue < minimum || (hasMaximum && defaultValue > maximum))
        error(value, QStringLiteral("default-out-of-range"),
              label + QStringLiteral(": default ") + quoted(value.text())
                  + (hasMaximum ? QStringLiteral(" lies outside Min..Max %1..%2").arg(minimum).arg(maximum)
                                : QStringLiteral(" lies below Min %1").arg(minimum)));
}

void linter::checkComboBox(const xmlNode& itemType, const QString& label)
{
    if (itemType.firstChildElement(names::value).isNull())
        error(itemType, QStringLiteral("default-past-last-choice"),
              label + QStringLiteral(": combo box without choices; its default lies past the last choice"));
}

void linter::checkBits(const xmlNode& itemType, const QString& label)
{
    bitPositionLines.clear();
    if (!itemType.hasAttribute(names::number)) {
        walkBitContainer(itemType, 0, false, label);
        return;
    }
    const QString numberText = itemType.attribute(names::number).trimmed();
    bool isNumber = false;
    int bitCount = numberText.toInt(&isNumber, 10);
    if (isNumber ? bitCount > 32 : isDecimalDigits(numberText)) {
        error(itemType, QStringLiteral("number-above-32"),
              label + QStringLiteral(": Number ") + numberText
                  + (isNumber ? QStringLiteral(" is above 32; only 32 bits are shown")
                              : QStringLiteral(" is above 32 and too large to read; no bits are shown")));
        bitCount = isNumber ? 32 : 0;
    } else if (!isNumber || bitCount < 0) {
        warning(itemType, QStringLiteral("bad-number"),
                label + QStringLiteral(": Number ") + quoted(numberText) + QStringLiteral(" is no count of bits; no bits are shown"));
        bitCount = 0;
    }
    // Start states: a BitItem's Position counts the boxes from the left.
    for (xmlNode bitItem = itemType.firstChildElement(names::bitItem); !bitItem.isNull();
         bitItem = bitItem.nextSiblingElement(names::bitItem)) {
        if (!bitItem.hasAttribute(names::position))
            continue;
        bool isNumber = false;
        const int position = bitItem.attribute(names::position).toInt(&isNumber, 10);
        checkBitPosition(bitItem, position, isNumber, bitCount, label);
    }
}

void linter::walkBitContainer(const xmlNode& container, int depth, bool inGroup, const QString& label)
{
    for (xmlNode child = container.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == names::bitItem) {
            bool isNumber = true;
            const int position = child.hasAttribute(names::position)
                ? child.attribute(names::position).toInt(&isNumber, 10)
                : 0;
            checkBitPosition(child, position, isNumber, 32, label);
        } else if (name == names::group) {
            if (withinNestingLimit(child, depth + 1))
                walkBitContainer(child, depth + 1, true, label);
        } else if (name == names::layout) {
            if (inGroup)
                error(child, QStringLiteral("layout-in-group"),
                      QStringLiteral("a Layout inside a Group is left out with everything in it"));
            else if (withinNestingLimit(child, depth + 1))
                walkBitContainer(child, depth + 1, false, label);
        }
    }
}

void linter::checkBitPosition(const xmlNode& bitItem, int position, bool valid, int bitCount, const QString& label)
{
    if (!valid || position < 0 || position >= bitCount) {
        error(bitItem, QStringLiteral("bit-position-out-of-range"),
              label + QStringLiteral(": BitItem Position ") + quoted(bitItem.attribute(names::position))
                  + QStringLiteral(" lies outside 0..%1").arg(bitCount - 1));
        return;
    }
    const auto first = bitPositionLines.constFind(position);
    if (first != bitPositionLines.constEnd()) {
        error(bitItem, QStringLiteral("bit-position-repeated"),
              label + QStringLiteral(": BitItem Position %1 is already used on line %2").arg(position).arg(*first));
        return;
    }
    bitPositionLines.insert(position, bitItem.position().line);
}

void linter::add(lintFinding::severity level, const xmlNode& node, const QString& code, const QString& message)
{
    findings.append({level, node.position().line, code, message});
}

void linter::error(const xmlNode& node, const QString& code, const QString& message)
{
    add(lintFinding::severity::error, node, code, message);
}

void linter::warning(const xmlNode& node, const QString& code, const QString& message)
{
    add(lintFinding::severity::warning, node, code, message);
}
}  // namespace

QList<lintFinding> lintDescription(const QByteArray& description) { return linter().run(description); }

int countFindings(const QList<lintFinding>& findings, lintFinding::severity level)
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [level](const lintFinding& finding) { return finding.level == level; }));
}
