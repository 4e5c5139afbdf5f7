#include "model/descriptionParser.h"

#include "machine/registryTypes.h"
#include "model/detachedText.h"
#include "model/hexText.h"
#include "xml/xmlNode.h"
#include "model/names.h"
#include "model/nestingLimit.h"
#include "model/randomName.h"
#include "model/repeatedTexts.h"
#include "xml/xmlDocument.h"


#include <algorithm>
#include <array>

namespace {
// Positions count modulo 32; a negative one wraps as its 32-bit pattern does.
quint32 bitMask(int position) { return quint32(1) << (quint32(position) % 32); }

// An attribute's value to look at once, without a copy.
QStringView valueToRead(const xmlNode& element, const QString& name) { return element.attributeView(name); }

// An attribute's value that a setting keeps, in storage of its own made from the document's text.
QString valueToKeep(const xmlNode& element, const QString& name) { return element.attribute(name); }

// Calls `use` with the element's text as a QStringView, without a copy when it lies in one piece.
template <typename user>
auto withText(const xmlNode& element, user use)
{
    const QStringView piece = element.textPiece();
    if (!piece.isNull())
        return use(piece);
    const QString text = element.text();
    return use(QStringView(text));
}

// The text as a number, as QString::toInt reads it (0 when it is none).
template <typename xmlElement>
int numberInText(const xmlElement& element)
{
    return withText(element, [](QStringView text) { return text.toInt(nullptr, 10); });
}

// The same when the element has the attribute, looked up once: true then.
bool keepValueIfPresent(const xmlNode& element, const QString& name, QString& kept)
{
    const QStringView value = element.attributeView(name);
    if (value.isNull())
        return false;
    kept = value.toString();
    return true;
}

xmlPosition positionOf(const xmlNode& element) { return element.position(); }

using noteKind = descriptionNote::noteKind;

// Records what the parser meets off the ordinary, in document order, either between settings or
// while it reads one.
class noteTaker {
public:
    noteTaker(descriptionData& data, bool ofSetting) : data(data), ofSetting(ofSetting) {}

    template <typename xmlElement>
    descriptionNote& add(noteKind kind, const xmlElement& where)
    {
        descriptionNote note;
        note.kind = kind;
        note.where = positionOf(where);
        note.settingIndex = int(data.settings.size());
        note.ofSetting = ofSetting;
        data.notes.push_back(std::move(note));
        return data.notes.back();
    }

private:
    descriptionData& data;
    const bool ofSetting;
};

// Notes a Group, Layout or Depend that a walk leaves out. Only elements: a processing instruction
// that a bit field's walk takes by its target is no part of the description's arrangement.
template <typename node>
void noteLeftOut(noteKind kind, const node& child, noteTaker& notes)
{
    const auto element = child.toElement();
    if (element.isNull())
        return;
    descriptionNote& note = notes.add(kind, element);
    if (kind == noteKind::nestedTooDeep)
        note.text = element.tagName();
}

// The Positions of one bit field's BitItems: notes those outside its bits and those taken twice.
template <typename xmlElement>
class bitPositionNotes {
public:
    bitPositionNotes(int bitCount, noteTaker& notes) : bitCount(bitCount), notes(notes) {}

    void take(const xmlElement& bitItem, bool isNumber, int position)
    {
        if (!isNumber || position < 0 || position >= bitCount) {
            descriptionNote& note = notes.add(noteKind::bitPositionOutOfRange, bitItem);
            note.text = valueToKeep(bitItem, names::position);
            note.number = bitCount;
            return;
        }
        const quint32 bit = quint32(1) << position;
        const std::size_t at = std::size_t(position);
        if (taken & bit) {
            descriptionNote& note = notes.add(noteKind::bitPositionRepeated, bitItem);
            note.number = position;
            // Looked up once per position, as a look back costs the way back.
            if (!(placed & bit)) {
                firstUsePlace[at] = positionOf(firstUse[at]);
                placed |= bit;
            }
            note.firstUse = firstUsePlace[at];
            return;
        }
        taken |= bit;
        firstUse[at] = bitItem;
    }

private:
    const int bitCount;
    noteTaker& notes;
    quint32 taken = 0;
    quint32 placed = 0;
    std::array<xmlElement, 32> firstUse;
    std::array<xmlPosition, 32> firstUsePlace;
};

// A numbered box's tool tip: the prefix and the bit's number (0 to 31), made in one piece.
QString numberedBitName(const QString& prefix, int bit)
{
    QString name(prefix.size() + (bit >= 10 ? 2 : 1), Qt::Uninitialized);
    QChar* at = std::copy(prefix.cbegin(), prefix.cend(), name.data());
    if (bit >= 10)
        *at++ = QLatin1Char(char('0' + bit / 10));
    *at = QLatin1Char(char('0' + bit % 10));
    return name;
}

// How a walk names a child: pages by its element name (empty for comments, processing instructions
// and text); a bit field by its node name, as it has always compared it, so that a processing
// instruction counts by its target.
enum class naming { byElementName, byNodeName };

template <typename node>
QString nameOf(const node& child, naming rule)
{
    return rule == naming::byElementName ? child.toElement().tagName() : child.nodeName();
}

template <typename xmlElement>
layoutNode containerNode(layoutNode::nodeKind kind, const xmlElement& element)
{
    layoutNode node;
    node.kind = kind;
    if (kind == layoutNode::nodeKind::group)
        node.title = element.attribute(names::name);
    node.vertical = valueToRead(element, names::orientation) == names::vert;
    return node;
}

// The one walk of Group and Layout elements, for pages (leaves "Item") and for a bit field's
// element mode (leaves "BitItem"). A Layout inside a Group is left out with everything in it, and
// so is every Group or Layout nested deeper than the limit; each is noted, and so is a page's
// Depend. `addLeaf` returns the leaf's index, or -1 when it is left out.
template <typename node, typename leafAdder>
void walkChildren(const node& element, bool insideGroup, int depth, naming rule, const QString& leafName,
                  layoutNode::nodeKind leafKind, layoutNode& parent, leafAdder& addLeaf, noteTaker& notes)
{
    // Room for the children at once, as far as a group usually has them: the nodes would otherwise
    // be moved each time the array grows.
    constexpr std::size_t mostReserved = 256;
    std::size_t children = 0;
    for (auto child = element.firstChild(); !child.isNull() && children < mostReserved; child = child.nextSibling())
        ++children;
    parent.children.reserve(parent.children.size() + children);
    for (auto child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString childName = nameOf(child, rule);
        if (childName == leafName) {
            const int index = addLeaf(child.toElement());
            if (index < 0)
                continue;
            layoutNode leaf;
            leaf.kind = leafKind;
            leaf.index = index;
            parent.children.push_back(std::move(leaf));
        } else if (childName == names::group) {
            if (depth + 1 > maxNestingDepth) {
                noteLeftOut(noteKind::nestedTooDeep, child, notes);
                continue;
            }
            layoutNode group = containerNode(layoutNode::nodeKind::group, child.toElement());
            walkChildren(child, true, depth + 1, rule, leafName, leafKind, group, addLeaf, notes);
            parent.children.push_back(std::move(group));
        } else if (childName == names::layout && !insideGroup) {
            if (depth + 1 > maxNestingDepth) {
                noteLeftOut(noteKind::nestedTooDeep, child, notes);
                continue;
            }
            layoutNode layout = containerNode(layoutNode::nodeKind::layout, child.toElement());
            // A Layout's own children count from the Layout's depth, as its Groups and Layouts add one.
            walkChildren(child, false, depth + 1, rule, leafName, leafKind, layout, addLeaf, notes);
            parent.children.push_back(std::move(layout));
        } else if (childName == names::layout) {
            noteLeftOut(noteKind::layoutInGroup, child, notes);
        } else if (childName == names::depend && leafKind == layoutNode::nodeKind::setting) {
            noteLeftOut(noteKind::dependElement, child, notes);
        }
    }
}

template <typename xmlElement>
void readIntAttribute(const xmlElement& element, const QString& name, int& target)
{
    if (!element.hasAttribute(name))
        return;
    bool ok = false;
    const int number = valueToRead(element, name).toInt(&ok, 10);
    if (ok)
        target = number;
}

template <typename xmlElement>
panelPreferences parsePreferences(const xmlElement& root)
{
    panelPreferences preferences;
    const auto element = root.firstChildElement(names::preferences);
    if (element.isNull())
        return preferences;
    readIntAttribute(element, names::width, preferences.width);
    readIntAttribute(element, names::height, preferences.height);
    readIntAttribute(element, names::x, preferences.x);
    readIntAttribute(element, names::y, preferences.y);
    const auto sysPathElement = element.firstChildElement(names::sysPath);
    if (!sysPathElement.isNull())
        preferences.sysPath = sysPathElement.text();
    return preferences;
}

template <typename xmlElement>
void readNames(const xmlElement& item, settingDescription& setting, noteTaker& notes)
{
    setting.position = positionOf(item);
    setting.name = valueToKeep(item, names::name);
    keepValueIfPresent(item, names::genName, setting.genName);
    if (!keepValueIfPresent(item, names::mangledName, setting.mangledName)) {
        setting.mangledName = randomName(10);
        notes.add(noteKind::noMangledName, item);
    } else if (setting.mangledName.contains(QLatin1Char(' '))) {
        notes.add(noteKind::mangledNameWithSpaces, item).text = setting.mangledName;
        setting.mangledName.remove(QLatin1Char(' '));
    }
    setting.registryKey = valueToKeep(item, names::registryKey);
    const auto registryType = valueToRead(item, names::registryType);
    setting.registryType = registryType == QLatin1String("REG_BINARY") ? int(platform::regBinary) : int(platform::regDword);
    if (!registryType.isNull() && registryType != QLatin1String("REG_BINARY") &&
        registryType != QLatin1String("REG_DWORD") && !setting.registryKey.isEmpty())
        notes.add(noteKind::unknownRegistryType, item).text = valueToKeep(item, names::registryType);
}

template <typename xmlElement>
void readToolTipAndEnabled(const xmlElement& item, settingDescription& setting)
{
    QString text;
    const auto itemTypeElement = item.firstChildElement(names::itemType);
    for (auto child = itemTypeElement.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() == names::toolTip) {
            text = child.toElement().text();
            break;
        }
    }
    setting.toolTip = text.isNull() ? setting.mangledName : text;
    setting.enabled = valueToRead(item, names::enabled) != QLatin1String("N");
}

template <typename xmlElement>
void readCheckBox(const xmlElement& itemTypeElement, settingDescription& setting)
{
    const auto valueElement = itemTypeElement.firstChildElement(names::value);
    // Only the presence of the marker counts; without it the box starts unchecked whatever the text.
    setting.defaultState = valueElement.hasAttribute(names::defaultMarker) && numberInText(valueElement) != 0;
}

template <typename xmlElement>
void readComboBox(const xmlElement& itemTypeElement, settingDescription& setting, repeatedTexts& repeated,
                  noteTaker& notes)
{
    for (auto entry = itemTypeElement.firstChildElement(names::value); !entry.isNull();
         entry = entry.nextSiblingElement(names::value)) {
        // The last marked entry is the default.
        if (entry.hasAttribute(names::defaultMarker))
            setting.defaultIndex = int(setting.choices.size());
        setting.choices.append(withText(entry, [&repeated](QStringView text) { return repeated.shared(text); }));
    }
    if (setting.choices.isEmpty())
        notes.add(noteKind::noChoices, itemTypeElement);
}

template <typename xmlElement>
void readSpinBox(const xmlElement& itemTypeElement, settingDescription& setting, QStringList& messages,
                 noteTaker& notes)
{
    if (itemTypeElement.hasAttribute(names::min)) {
        setting.minimum = valueToRead(itemTypeElement, names::min).toInt(nullptr, 10);
    } else {
        messages.append(QStringLiteral("Missing Min value for SpinBox"));
        notes.add(noteKind::missingLimit, itemTypeElement).text = names::min;
    }
    if (itemTypeElement.hasAttribute(names::max)) {
        setting.maximum = valueToRead(itemTypeElement, names::max).toInt(nullptr, 10);
    } else {
        messages.append(QStringLiteral("Missing Max value for SpinBox"));
        notes.add(noteKind::missingLimit, itemTypeElement).text = names::max;
        setting.maximum = setting.minimum;
    }
    const auto valueElement = itemTypeElement.firstChildElement(names::value);
    const bool hasDefault = valueElement.hasAttribute(names::defaultMarker);
    setting.defaultNumber = hasDefault ? numberInText(valueElement) : setting.minimum;
    // The spin box clamps the default into its range, and an empty range to its Min.
    if (setting.minimum > setting.maximum)
        notes.add(noteKind::minAboveMax, itemTypeElement);
    else if (hasDefault && (setting.defaultNumber < setting.minimum || setting.defaultNumber > setting.maximum))
        notes.add(noteKind::defaultOutOfRange, valueElement).text = valueElement.text();
}

// An "int" line edit's default that is no number, or that lies outside the validator's range.
bool lineEditDefaultIsOff(const settingDescription& setting)
{
    if (setting.format != names::intFormat || setting.defaultText.isEmpty())
        return false;
    bool isNumber = false;
    const int number = setting.defaultText.toInt(&isNumber, 10);
    return !isNumber || (setting.hasValidatorBottom && number < setting.validatorBottom) ||
           (setting.hasValidatorTop && number > setting.validatorTop);
}

template <typename xmlElement>
void readLineEdit(const xmlElement& itemTypeElement, settingDescription& setting, noteTaker& notes)
{
    if (itemTypeElement.hasAttribute(names::format)) {
        // The two usual formats share one text each.
        const auto format = valueToRead(itemTypeElement, names::format);
        setting.format = format == names::intFormat   ? names::intFormat
                         : format == names::strFormat ? names::strFormat
                                                      : valueToKeep(itemTypeElement, names::format);
    }
    // Max counts only together with Min.
    if (setting.format == names::intFormat && itemTypeElement.hasAttribute(names::min)) {
        setting.hasValidatorBottom = true;
        setting.validatorBottom = valueToRead(itemTypeElement, names::min).toInt(nullptr, 10);
        if (itemTypeElement.hasAttribute(names::max)) {
            setting.hasValidatorTop = true;
            setting.validatorTop = valueToRead(itemTypeElement, names::max).toInt(nullptr, 10);
        }
    }
    const auto valueElement = itemTypeElement.firstChildElement(names::value);
    setting.defaultText = valueElement.text();
    if (lineEditDefaultIsOff(setting))
        notes.add(noteKind::defaultOutOfRange, valueElement).text = setting.defaultText;
}

template <typename xmlElement>
void readNumberedBits(const xmlElement& item, const xmlElement& itemTypeElement, settingDescription& setting,
                      repeatedTexts& repeated, noteTaker& notes)
{
    bool isNumber = false;
    const int written = valueToRead(itemTypeElement, names::number).toInt(&isNumber, 10);
    // No number reads as 0 bits.
    const int bitCount = std::clamp(written, 0, 32);
    if (!isNumber || written != bitCount)
        notes.add(noteKind::badBitCount, itemTypeElement).text = valueToKeep(itemTypeElement, names::number);
    const QString prefix = itemTypeElement.attribute(names::prefix);
    for (int bit = bitCount - 1; bit >= 0; --bit) {
        setting.bitItems.push_back({bit, QString(), repeated.shared(numberedBitName(prefix, bit)), true});
        layoutNode leaf;
        leaf.kind = layoutNode::nodeKind::bit;
        leaf.index = int(setting.bitItems.size()) - 1;
        setting.bitLayout.children.push_back(std::move(leaf));
    }
    // Start states: Position counts the boxes from the left, so 0 is the highest bit. They are read
    // from the Item's first child node, which is the ItemType element when it is written first.
    bitPositionNotes<xmlElement> positions(bitCount, notes);
    for (auto node = item.firstChild().firstChild(); !node.isNull(); node = node.nextSibling()) {
        const auto bitElement = node.toElement();
        if (node.nodeName() != names::bitItem || !bitElement.hasAttribute(names::position))
            continue;
        bool isNumber = false;
        // A Position that is no number starts box 0.
        const int box = valueToRead(bitElement, names::position).toInt(&isNumber, 10);
        positions.take(bitElement, isNumber, box);
        const auto valueElement = bitElement.firstChildElement(names::value);
        if (box >= 0 && box < bitCount && !valueElement.isNull())
            setting.startStates.emplace_back(box, numberInText(valueElement) != 0);
    }
}

template <typename xmlElement>
void readBits(const xmlElement& item, const xmlElement& itemTypeElement, settingDescription& setting,
              repeatedTexts& repeated, noteTaker& notes)
{
    setting.defaultState = valueToRead(itemTypeElement, names::defaultMarker).toInt(nullptr, 10) != 0;
    setting.bitLayout.kind = layoutNode::nodeKind::layout;
    if (itemTypeElement.hasAttribute(names::number)) {
        setting.numbered = true;
        readNumberedBits(item, itemTypeElement, setting, repeated, notes);
        return;
    }
    bitPositionNotes<xmlElement> positions(32, notes);
    auto addBit = [&setting, &positions](const xmlElement& element) {
        const auto positionText = valueToRead(element, names::position);
        bool isNumber = false;
        // Without a Position the box is bit 0; one that is no number is bit 0 too.
        const int position = positionText.toInt(&isNumber, 10);
        if (!element.isNull())
            positions.take(element, positionText.isNull() || isNumber, position);
        setting.bitItems.push_back({position, element.attribute(names::name),
                                    setting.name + QLatin1Char(' ') + hexText(bitMask(position)),
                                    valueToRead(element, names::enabled) != QLatin1String("N")});
        return int(setting.bitItems.size()) - 1;
    };
    walkChildren(itemTypeElement, false, 0, naming::byNodeName, names::bitItem, layoutNode::nodeKind::bit,
                 setting.bitLayout, addBit, notes);
}

template <typename xmlElement>
editorKind kindOf(const xmlElement& item, QString* typeText)
{
    const auto itemTypeElement = item.firstChildElement(names::itemType);
    const auto type = valueToRead(itemTypeElement, names::type);
    const QStringView text = itemTypeElement.isNull() ? QStringView(names::error) : QStringView(type).trimmed();
    if (typeText)
        *typeText = text.toString();
    if (text == names::checkBox || text == names::bitItem)
        return editorKind::checkBox;
    if (text == names::comboBox)
        return editorKind::comboBox;
    if (text == names::lineEdit)
        return editorKind::lineEdit;
    if (text == names::spinBox)
        return editorKind::spinBox;
    if (text == names::bits)
        return editorKind::bits;
    return editorKind::unknown;
}

template <typename xmlElement>
settingDescription settingOf(const xmlElement& item, editorKind kind, QStringList& messages, repeatedTexts& repeated,
                             noteTaker& notes)
{
    settingDescription setting;
    setting.kind = kind;
    readNames(item, setting, notes);
    const auto itemTypeElement = item.firstChildElement(names::itemType);
    switch (kind) {
    case editorKind::checkBox:
        readCheckBox(itemTypeElement, setting);
        break;
    case editorKind::comboBox:
        readComboBox(itemTypeElement, setting, repeated, notes);
        break;
    case editorKind::lineEdit:
        readLineEdit(itemTypeElement, setting, notes);
        break;
    case editorKind::spinBox:
        readSpinBox(itemTypeElement, setting, messages, notes);
        break;
    case editorKind::bits:
        readBits(item, itemTypeElement, setting, repeated, notes);
        break;
    case editorKind::unknown:
        break;
    }
    readToolTipAndEnabled(item, setting);
    return setting;
}

// An Item left out for its editor kind: noted where the kind is (its ItemType, else the Item), with
// the names it was written with.
template <typename xmlElement>
void noteSkippedItem(const xmlElement& item, const QString& typeText, descriptionData& data, noteTaker& notes)
{
    const auto itemTypeElement = item.firstChildElement(names::itemType);
    skippedItem skipped;
    skipped.where = positionOf(item);
    skipped.name = valueToKeep(item, names::name);
    keepValueIfPresent(item, names::mangledName, skipped.mangledName);
    skipped.registryKey = valueToKeep(item, names::registryKey);
    keepValueIfPresent(item, names::registryType, skipped.registryType);
    skipped.hasItemType = !itemTypeElement.isNull();
    skipped.kind = typeText;
    descriptionNote& note = notes.add(noteKind::skippedItem, skipped.hasItemType ? itemTypeElement : item);
    note.number = int(data.skippedItems.size());
    data.skippedItems.push_back(std::move(skipped));
}

class pageParser {
public:
    pageParser(descriptionData& data, repeatedTexts& repeated, noteTaker& pageNotes)
        : data(data), repeated(repeated), pageNotes(pageNotes)
    {
    }

    // The setting's index, or -1 for an Item of unknown type, which is reported and left out.
    template <typename xmlElement>
    int operator()(const xmlElement& item)
    {
        const editorKind kind = kindOf(item, nullptr);
        if (kind == editorKind::unknown) {
            QString typeText;
            kindOf(item, &typeText);
            data.messages.append(QStringLiteral("Unknown type ") + typeText + QStringLiteral(" in ") +
                                 valueToKeep(item, names::name));
            noteSkippedItem(item, typeText, data, pageNotes);
            return -1;
        }
        noteTaker settingNotes(data, true);
        data.settings.push_back(settingOf(item, kind, data.messages, repeated, settingNotes));
        const int index = int(data.settings.size()) - 1;
        data.pages.back().settings.append(index);
        return index;
    }

private:
    descriptionData& data;
    repeatedTexts& repeated;
    noteTaker& pageNotes;
};

template <typename xmlElement>
void pageOf(const xmlElement& tabElement, descriptionData& data, repeatedTexts& repeated, noteTaker& pageNotes)
{
    pageDescription page;
    page.name = tabElement.attribute(names::name);
    keepValueIfPresent(tabElement, names::genName, page.genName);
    page.layout.kind = layoutNode::nodeKind::layout;
    page.layout.vertical = true;
    data.pages.push_back(std::move(page));
    pageParser addItem(data, repeated, pageNotes);
    layoutNode layout = std::move(data.pages.back().layout);
    walkChildren(tabElement, false, 0, naming::byElementName, names::item, layoutNode::nodeKind::setting, layout,
                 addItem, pageNotes);
    data.pages.back().layout = std::move(layout);
}

// The Items a page's walk may reach below `element`: at least as many as it keeps.
template <typename node>
std::size_t itemsWithin(const node& element, int depth)
{
    std::size_t items = 0;
    for (auto child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString childName = nameOf(child, naming::byElementName);
        if (childName == names::item)
            ++items;
        else if ((childName == names::group || childName == names::layout) && depth + 1 <= maxNestingDepth)
            items += itemsWithin(child, depth + 1);
    }
    return items;
}

template <typename xmlElement>
descriptionData descriptionOf(const xmlElement& root)
{
    descriptionData data;
    data.preferences = parsePreferences(root);
    // Room for every page and setting at once: a large description's arrays would otherwise be
    // copied as they grow, each copy into fresh pages of memory.
    std::size_t pages = 0;
    std::size_t items = 0;
    for (auto node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (nameOf(node, naming::byElementName) == names::tab) {
            ++pages;
            items += itemsWithin(node, 0);
        }
    }
    data.pages.reserve(pages);
    data.settings.reserve(items);
    noteTaker pageNotes(data, false);
    if (pages == 0)
        pageNotes.add(noteKind::noPages, root);
    repeatedTexts repeated;
    for (auto node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (nameOf(node, naming::byElementName) == names::tab)
            pageOf(node.toElement(), data, repeated, pageNotes);
    }
    return data;
}
}  // namespace

descriptionData parseDescription(const QByteArray& file)
{
    xmlDocument document;
    const bool wellFormed = document.read(file);
    descriptionData data = descriptionOf(document.documentElement());
    if (!wellFormed) {
        data.wellFormed = false;
        data.faultMessage = document.faultMessage();
        data.faultPosition = document.faultPosition();
    }
    return data;
}
