#include "model/descriptionParser.h"

#include "machine/memoryPages.h"
#include "machine/partsAtOnce.h"
#include "machine/registryTypes.h"
#include "model/decimalText.h"
#include "model/hexText.h"
#include "model/names.h"
#include "model/nestingLimit.h"
#include "model/randomName.h"
#include "model/repeatedTexts.h"
#include "xml/pooledTexts.h"
#include "xml/xmlDocument.h"
#include "xml/xmlNode.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>
#include <optional>
#include <thread>

namespace {
using nameKey = xmlDocument::nameKey;

// The names the parser asks for, looked up once in the document's name table.
struct descriptionKeys {
    explicit descriptionKeys(const xmlDocument& document)
        : tab(document.keyOf(names::tab)), item(document.keyOf(names::item)), name(document.keyOf(names::name)),
          type(document.keyOf(names::type)), itemType(document.keyOf(names::itemType)),
          bitItem(document.keyOf(names::bitItem)), position(document.keyOf(names::position)),
          prefix(document.keyOf(names::prefix)), number(document.keyOf(names::number)),
          value(document.keyOf(names::value)), group(document.keyOf(names::group)),
          layout(document.keyOf(names::layout)), mangledName(document.keyOf(names::mangledName)),
          genName(document.keyOf(names::genName)), format(document.keyOf(names::format)),
          toolTip(document.keyOf(names::toolTip)), defaultMarker(document.keyOf(names::defaultMarker)),
          orientation(document.keyOf(names::orientation)), enabled(document.keyOf(names::enabled)),
          depend(document.keyOf(names::depend)), registryKey(document.keyOf(names::registryKey)),
          registryType(document.keyOf(names::registryType)), min(document.keyOf(names::min)),
          max(document.keyOf(names::max))
    {
    }

    nameKey tab, item, name, type, itemType, bitItem, position, prefix, number, value, group, layout, mangledName,
        genName, format, toolTip, defaultMarker, orientation, enabled, depend, registryKey, registryType, min, max;
};

// Positions count modulo 32; a negative one wraps as its 32-bit pattern does.
quint32 bitMask(int position) { return quint32(1) << (quint32(position) % 32); }

// An attribute's value to look at once, without a copy.
QStringView valueToRead(const xmlNode& element, nameKey name) { return element.attributeView(name); }

// An attribute's value that a setting keeps, in storage of its own made from the document's text.
QString valueToKeep(const xmlNode& element, nameKey name) { return element.attribute(name); }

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
    return withText(element, [](QStringView text) { return decimalNumber(text); });
}

// The same when the element has the attribute, looked up once: true then.
bool keepValueIfPresent(const xmlNode& element, nameKey name, QString& kept)
{
    const QStringView value = element.attributeView(name);
    if (value.isNull())
        return false;
    kept = value.toString();
    return true;
}

// An Item's attributes that a setting keeps or looks at, found in one pass over its attributes;
// null views for those it does not have.
struct itemAttributes {
    QStringView name;
    QStringView genName;
    QStringView mangledName;
    QStringView registryKey;
    QStringView registryType;
    QStringView enabled;

    itemAttributes(const xmlNode& item, const descriptionKeys& key)
    {
        // A tag never repeats an attribute, so the one found is the one a search by name finds.
        item.forEachAttribute([this, &key](nameKey attribute, QStringView value) {
            if (attribute == key.name)
                name = value;
            else if (attribute == key.genName)
                genName = value;
            else if (attribute == key.mangledName)
                mangledName = value;
            else if (attribute == key.registryKey)
                registryKey = value;
            else if (attribute == key.registryType)
                registryType = value;
            else if (attribute == key.enabled)
                enabled = value;
        });
    }
};

using noteKind = descriptionNote::noteKind;

// Records what the parser meets off the ordinary, in document order, either between settings or
// while it reads one; positions are counted with the cursor of the run of pages being read.
class noteTaker {
public:
    // Notes between settings: each counts the settings read before it.
    noteTaker(descriptionData& data, xmlDocument::positionCursor& cursor) : data(data), cursor(cursor) {}
    // Notes of the setting at `settingIndex`, the one being read.
    noteTaker(descriptionData& data, xmlDocument::positionCursor& cursor, int settingIndex)
        : data(data), cursor(cursor), settingIndex(settingIndex), ofSetting(true)
    {
    }

    noteTaker settingNotes(int index) const { return noteTaker(data, cursor, index); }

    xmlPosition placeOf(const xmlNode& element) const { return element.position(cursor); }

    template <typename xmlElement>
    descriptionNote& add(noteKind kind, const xmlElement& where)
    {
        descriptionNote note;
        note.kind = kind;
        note.where = placeOf(where);
        note.settingIndex = ofSetting ? settingIndex : int(data.settings.size());
        note.ofSetting = ofSetting;
        data.notes.push_back(std::move(note));
        return data.notes.back();
    }

private:
    descriptionData& data;
    xmlDocument::positionCursor& cursor;
    const int settingIndex = 0;
    const bool ofSetting = false;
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
    bitPositionNotes(int bitCount, const descriptionKeys& key, noteTaker& notes)
        : bitCount(bitCount), key(key), notes(notes)
    {
    }

    void take(const xmlElement& bitItem, bool isNumber, int position)
    {
        if (!isNumber || position < 0 || position >= bitCount) {
            descriptionNote& note = notes.add(noteKind::bitPositionOutOfRange, bitItem);
            note.text = valueToKeep(bitItem, key.position);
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
                firstUsePlace[at] = notes.placeOf(firstUse[at]);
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
    const descriptionKeys& key;
    noteTaker& notes;
    quint32 taken = 0;
    quint32 placed = 0;
    std::array<xmlElement, 32> firstUse;
    std::array<xmlPosition, 32> firstUsePlace;
};

// A numbered box's tool tip: the prefix and the bit's number (0 to 31), written into `name`, which
// is kept from bit to bit: the text is made a string only when no setting before had it.
QStringView numberedBitName(QStringView prefix, int bit, QVarLengthArray<char16_t, 64>& name)
{
    name.resize(prefix.size() + (bit >= 10 ? 2 : 1));
    char16_t* at = std::copy(prefix.utf16(), prefix.utf16() + prefix.size(), name.data());
    if (bit >= 10)
        *at++ = char16_t('0' + bit / 10);
    *at = char16_t('0' + bit % 10);
    return QStringView(name.data(), name.size());
}

// How a walk names a child: pages by its element name (none for comments, processing instructions
// and text); a bit field by its node name, as it has always compared it, so that a processing
// instruction counts by its target.
enum class naming { byElementName, byNodeName };

bool isNamed(const xmlNode& child, naming rule, nameKey name)
{
    return rule == naming::byElementName ? child.isElement(name) : child.isNamed(name);
}

layoutNode containerNode(layoutNode::nodeKind kind, const xmlNode& element, pooledTexts& pool,
                         const descriptionKeys& key)
{
    layoutNode node;
    node.kind = kind;
    if (kind == layoutNode::nodeKind::group)
        node.title = pool.kept(valueToRead(element, key.name));
    node.vertical = valueToRead(element, key.orientation) == names::vert;
    return node;
}

// The one walk of Group and Layout elements, for pages (leaves "Item") and for a bit field's
// element mode (leaves "BitItem"). A Layout inside a Group is left out with everything in it, and
// so is every Group or Layout nested deeper than the limit; each is noted, and so is a page's
// Depend. `addLeaf` returns the leaf's index, or -1 when it is left out. The arrangement goes into
// `parent`; with none, the walk reads the leaves and notes what it leaves out, and builds no nodes.
template <typename leafAdder>
void walkChildren(const xmlNode& element, bool insideGroup, int depth, naming rule, nameKey leafName,
                  layoutNode::nodeKind leafKind, layoutNode* parent, leafAdder& addLeaf, pooledTexts& pool,
                  const descriptionKeys& key, noteTaker& notes)
{
    if (parent) {
        // Room for the children at once, as far as a group usually has them: the nodes would
        // otherwise be moved each time the array grows.
        constexpr std::size_t mostReserved = 256;
        std::size_t children = 0;
        for (auto child = element.firstChild(); !child.isNull() && children < mostReserved; child = child.nextSibling())
            ++children;
        parent->children.reserve(parent->children.size() + children);
    }
    for (auto child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isNamed(child, rule, leafName)) {
            const int index = addLeaf(child.toElement());
            if (index < 0 || !parent)
                continue;
            layoutNode leaf;
            leaf.kind = leafKind;
            leaf.index = index;
            parent->children.push_back(std::move(leaf));
        } else if (isNamed(child, rule, key.group) || (isNamed(child, rule, key.layout) && !insideGroup)) {
            if (depth + 1 > maxNestingDepth) {
                noteLeftOut(noteKind::nestedTooDeep, child, notes);
                continue;
            }
            // A Layout's own children count from the Layout's depth, as its Groups and Layouts add one.
            const bool isGroup = isNamed(child, rule, key.group);
            std::optional<layoutNode> container;
            if (parent)
                container = containerNode(isGroup ? layoutNode::nodeKind::group : layoutNode::nodeKind::layout,
                                          child.toElement(), pool, key);
            walkChildren(child, isGroup, depth + 1, rule, leafName, leafKind, container ? &*container : nullptr,
                         addLeaf, pool, key, notes);
            if (container)
                parent->children.push_back(std::move(*container));
        } else if (isNamed(child, rule, key.layout)) {
            noteLeftOut(noteKind::layoutInGroup, child, notes);
        } else if (isNamed(child, rule, key.depend) && leafKind == layoutNode::nodeKind::setting) {
            noteLeftOut(noteKind::dependElement, child, notes);
        }
    }
}

void readIntAttribute(const xmlNode& element, const QString& name, int& target)
{
    if (!element.hasAttribute(name))
        return;
    bool ok = false;
    const int number = decimalNumber(element.attributeView(name), &ok);
    if (ok)
        target = number;
}

panelPreferences parsePreferences(const xmlNode& root)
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

void readNames(const xmlNode& item, const itemAttributes& attributes, settingDescription& setting, pooledTexts& pool,
               noteTaker& notes)
{
    setting.position = notes.placeOf(item);
    setting.name = pool.kept(attributes.name);
    setting.genName = pool.kept(attributes.genName);
    // Without one, the mangled name stays null here and is drawn once every page is read.
    if (attributes.mangledName.isNull()) {
        notes.add(noteKind::noMangledName, item);
    } else {
        setting.mangledName = pool.kept(attributes.mangledName);
        const QStringView written = attributes.mangledName;
        if (std::find(written.begin(), written.end(), u' ') != written.end()) {
            notes.add(noteKind::mangledNameWithSpaces, item).text = setting.mangledName;
            setting.mangledName.remove(QLatin1Char(' '));
        }
    }
    setting.registryKey = pool.kept(attributes.registryKey);
    const QStringView registryType = attributes.registryType;
    setting.registryType =
        registryType == QLatin1String("REG_BINARY") ? int(platform::regBinary) : int(platform::regDword);
    if (!registryType.isNull() && registryType != QLatin1String("REG_BINARY") &&
        registryType != QLatin1String("REG_DWORD") && !setting.registryKey.isEmpty())
        notes.add(noteKind::unknownRegistryType, item).text = registryType.toString();
}

void readToolTipAndEnabled(const xmlNode& itemTypeElement, const itemAttributes& attributes,
                           settingDescription& setting, const descriptionKeys& key)
{
    QString text;
    for (auto child = itemTypeElement.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isNamed(key.toolTip)) {
            text = child.toElement().text();
            break;
        }
    }
    setting.toolTip = text.isNull() ? setting.mangledName : text;
    setting.enabled = attributes.enabled != QLatin1String("N");
}

void readCheckBox(const xmlNode& itemTypeElement, settingDescription& setting, const descriptionKeys& key)
{
    const auto valueElement = itemTypeElement.firstChildElement(key.value);
    // Only the presence of the marker counts; without it the box starts unchecked whatever the text.
    setting.defaultState = valueElement.hasAttribute(key.defaultMarker) && numberInText(valueElement) != 0;
}

void readComboBox(const xmlNode& itemTypeElement, settingDescription& setting, repeatedTexts& repeated,
                  const descriptionKeys& key, noteTaker& notes)
{
    const xmlNode first = itemTypeElement.firstChildElement(key.value);
    qsizetype entries = 0;
    for (auto entry = first; !entry.isNull(); entry = entry.nextSiblingElement(key.value))
        ++entries;
    setting.choices.reserve(entries);
    for (auto entry = first; !entry.isNull(); entry = entry.nextSiblingElement(key.value)) {
        // The last marked entry is the default.
        if (entry.hasAttribute(key.defaultMarker))
            setting.defaultIndex = int(setting.choices.size());
        setting.choices.append(withText(entry, [&repeated](QStringView text) { return repeated.shared(text); }));
    }
    if (setting.choices.isEmpty())
        notes.add(noteKind::noChoices, itemTypeElement);
}

void readSpinBox(const xmlNode& itemTypeElement, settingDescription& setting, QStringList& messages,
                 const descriptionKeys& key, noteTaker& notes)
{
    const QStringView min = valueToRead(itemTypeElement, key.min);
    if (!min.isNull()) {
        setting.minimum = decimalNumber(min);
    } else {
        messages.append(QStringLiteral("Missing Min value for SpinBox"));
        notes.add(noteKind::missingLimit, itemTypeElement).text = names::min;
    }
    const QStringView max = valueToRead(itemTypeElement, key.max);
    if (!max.isNull()) {
        setting.maximum = decimalNumber(max);
    } else {
        messages.append(QStringLiteral("Missing Max value for SpinBox"));
        notes.add(noteKind::missingLimit, itemTypeElement).text = names::max;
        setting.maximum = setting.minimum;
    }
    const auto valueElement = itemTypeElement.firstChildElement(key.value);
    const bool hasDefault = valueElement.hasAttribute(key.defaultMarker);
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
    const int number = decimalNumber(setting.defaultText, &isNumber);
    return !isNumber || (setting.hasValidatorBottom && number < setting.validatorBottom) ||
           (setting.hasValidatorTop && number > setting.validatorTop);
}

void readLineEdit(const xmlNode& itemTypeElement, settingDescription& setting, pooledTexts& pool,
                  const descriptionKeys& key, noteTaker& notes)
{
    const QStringView format = valueToRead(itemTypeElement, key.format);
    if (!format.isNull()) {
        // The two usual formats share one text each.
        setting.format = format == names::intFormat   ? names::intFormat
                         : format == names::strFormat ? names::strFormat
                                                      : format.toString();
    }
    // Max counts only together with Min.
    const QStringView min = valueToRead(itemTypeElement, key.min);
    if (setting.format == names::intFormat && !min.isNull()) {
        setting.hasValidatorBottom = true;
        setting.validatorBottom = decimalNumber(min);
        const QStringView max = valueToRead(itemTypeElement, key.max);
        if (!max.isNull()) {
            setting.hasValidatorTop = true;
            setting.validatorTop = decimalNumber(max);
        }
    }
    const auto valueElement = itemTypeElement.firstChildElement(key.value);
    // The text of a null element is null.
    if (!valueElement.isNull())
        setting.defaultText = withText(valueElement, [&pool](QStringView text) { return pool.kept(text); });
    if (lineEditDefaultIsOff(setting))
        notes.add(noteKind::defaultOutOfRange, valueElement).text = setting.defaultText;
}

void readNumberedBits(const xmlNode& item, const xmlNode& itemTypeElement, settingDescription& setting,
                      bool keepArrangement, repeatedTexts& repeated, const descriptionKeys& key, noteTaker& notes)
{
    bool isNumber = false;
    const int written = decimalNumber(valueToRead(itemTypeElement, key.number), &isNumber);
    // No number reads as 0 bits.
    const int bitCount = std::clamp(written, 0, 32);
    if (!isNumber || written != bitCount)
        notes.add(noteKind::badBitCount, itemTypeElement).text = valueToKeep(itemTypeElement, key.number);
    const QStringView prefix = valueToRead(itemTypeElement, key.prefix);
    QVarLengthArray<char16_t, 64> name;
    setting.bitItems.reserve(std::size_t(bitCount));
    if (keepArrangement)
        setting.bitLayout.children.reserve(std::size_t(bitCount));
    for (int bit = bitCount - 1; bit >= 0; --bit) {
        setting.bitItems.push_back({QString(), repeated.shared(numberedBitName(prefix, bit, name)), bit, true});
        if (!keepArrangement)
            continue;
        layoutNode leaf;
        leaf.kind = layoutNode::nodeKind::bit;
        leaf.index = int(setting.bitItems.size()) - 1;
        setting.bitLayout.children.push_back(std::move(leaf));
    }
    // Start states: Position counts the boxes from the left, so 0 is the highest bit. They are read
    // from the Item's first child node, which is the ItemType element when it is written first.
    bitPositionNotes<xmlNode> positions(bitCount, key, notes);
    for (auto node = item.firstChild().firstChild(); !node.isNull(); node = node.nextSibling()) {
        const auto bitElement = node.toElement();
        if (!node.isNamed(key.bitItem) || !bitElement.hasAttribute(key.position))
            continue;
        bool isNumber = false;
        // A Position that is no number starts box 0.
        const int box = decimalNumber(valueToRead(bitElement, key.position), &isNumber);
        positions.take(bitElement, isNumber, box);
        const auto valueElement = bitElement.firstChildElement(key.value);
        if (box >= 0 && box < bitCount && !valueElement.isNull())
            setting.startStates.emplace_back(box, numberInText(valueElement) != 0);
    }
}

void readBits(const xmlNode& item, const xmlNode& itemTypeElement, settingDescription& setting, bool keepArrangement,
              repeatedTexts& repeated, pooledTexts& pool, const descriptionKeys& key, noteTaker& notes)
{
    setting.defaultState = decimalNumber(valueToRead(itemTypeElement, key.defaultMarker)) != 0;
    setting.bitLayout.kind = layoutNode::nodeKind::layout;
    if (itemTypeElement.hasAttribute(key.number)) {
        setting.numbered = true;
        readNumberedBits(item, itemTypeElement, setting, keepArrangement, repeated, key, notes);
        return;
    }
    bitPositionNotes<xmlNode> positions(32, key, notes);
    auto addBit = [&setting, &positions, &pool, &key](const xmlNode& element) {
        const auto positionText = valueToRead(element, key.position);
        bool isNumber = false;
        // Without a Position the box is bit 0; one that is no number is bit 0 too.
        const int position = decimalNumber(positionText, &isNumber);
        if (!element.isNull())
            positions.take(element, positionText.isNull() || isNumber, position);
        setting.bitItems.push_back({pool.kept(valueToRead(element, key.name)),
                                    setting.name + QLatin1Char(' ') + hexText(bitMask(position)), position,
                                    valueToRead(element, key.enabled) != QLatin1String("N")});
        return int(setting.bitItems.size()) - 1;
    };
    walkChildren(itemTypeElement, false, 0, naming::byNodeName, key.bitItem, layoutNode::nodeKind::bit,
                 keepArrangement ? &setting.bitLayout : nullptr, addBit, pool, key, notes);
}

// The editor kind that the Item's ItemType element (null: none) names, and its Type as the kind
// is told by: trimmed, or "Error" without an ItemType.
editorKind kindOf(const xmlNode& itemTypeElement, const descriptionKeys& key, QString* typeText)
{
    QStringView text = itemTypeElement.isNull() ? QStringView(names::error) : valueToRead(itemTypeElement, key.type);
    // As QStringView::trimmed() does, without its call for a Type written without spaces.
    while (!text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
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

void readSetting(const xmlNode& item, const xmlNode& itemTypeElement, settingDescription& setting,
                 bool keepArrangement, QStringList& messages, repeatedTexts& repeated, pooledTexts& pool,
                 const descriptionKeys& key, noteTaker& notes)
{
    const itemAttributes attributes(item, key);
    readNames(item, attributes, setting, pool, notes);
    switch (setting.kind) {
    case editorKind::checkBox:
        readCheckBox(itemTypeElement, setting, key);
        break;
    case editorKind::comboBox:
        readComboBox(itemTypeElement, setting, repeated, key, notes);
        break;
    case editorKind::lineEdit:
        readLineEdit(itemTypeElement, setting, pool, key, notes);
        break;
    case editorKind::spinBox:
        readSpinBox(itemTypeElement, setting, messages, key, notes);
        break;
    case editorKind::bits:
        readBits(item, itemTypeElement, setting, keepArrangement, repeated, pool, key, notes);
        break;
    case editorKind::unknown:
        break;
    }
    readToolTipAndEnabled(itemTypeElement, attributes, setting, key);
}

// An Item left out for its editor kind: noted where the kind is (its ItemType, else the Item), with
// the names it was written with.
void noteSkippedItem(const xmlNode& item, const xmlNode& itemTypeElement, const QString& typeText,
                     descriptionData& data, const descriptionKeys& key, noteTaker& notes)
{
    skippedItem skipped;
    skipped.where = notes.placeOf(item);
    skipped.name = valueToKeep(item, key.name);
    keepValueIfPresent(item, key.mangledName, skipped.mangledName);
    skipped.registryKey = valueToKeep(item, key.registryKey);
    keepValueIfPresent(item, key.registryType, skipped.registryType);
    skipped.hasItemType = !itemTypeElement.isNull();
    skipped.kind = typeText;
    descriptionNote& note = notes.add(noteKind::skippedItem, skipped.hasItemType ? itemTypeElement : item);
    note.number = int(data.skippedItems.size());
    data.skippedItems.push_back(std::move(skipped));
}

class pageParser {
public:
    pageParser(descriptionData& data, bool keepArrangement, repeatedTexts& repeated, pooledTexts& pool,
               const descriptionKeys& key, noteTaker& pageNotes)
        : data(data), keepArrangement(keepArrangement), repeated(repeated), pool(pool), key(key), pageNotes(pageNotes)
    {
    }

    // The setting's index, or -1 for an Item of unknown type, which is reported and left out.
    int operator()(const xmlNode& item)
    {
        const auto itemTypeElement = item.firstChildElement(key.itemType);
        const editorKind kind = kindOf(itemTypeElement, key, nullptr);
        if (kind == editorKind::unknown) {
            QString typeText;
            kindOf(itemTypeElement, key, &typeText);
            data.messages.append(QStringLiteral("Unknown type ") + typeText + QStringLiteral(" in ") +
                                 valueToKeep(item, key.name));
            noteSkippedItem(item, itemTypeElement, typeText, data, key, pageNotes);
            return -1;
        }
        // Read in place: nothing else is added to the settings meanwhile.
        const int index = int(data.settings.size());
        noteTaker settingNotes = pageNotes.settingNotes(index);
        settingDescription& setting = data.settings.emplace_back();
        setting.kind = kind;
        readSetting(item, itemTypeElement, setting, keepArrangement, data.messages, repeated, pool, key, settingNotes);
        data.pages.back().settings.append(index);
        return index;
    }

private:
    descriptionData& data;
    const bool keepArrangement;
    repeatedTexts& repeated;
    pooledTexts& pool;
    const descriptionKeys& key;
    noteTaker& pageNotes;
};

// The Items a page's walk may reach below `element`: at least as many as it keeps.
std::size_t itemsWithin(const xmlNode& element, int depth, const descriptionKeys& key)
{
    std::size_t items = 0;
    for (auto child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement(key.item))
            ++items;
        else if ((child.isElement(key.group) || child.isElement(key.layout)) && depth + 1 <= maxNestingDepth)
            items += itemsWithin(child, depth + 1, key);
    }
    return items;
}

void pageOf(const xmlNode& tabElement, std::size_t items, bool keepArrangement, descriptionData& data,
            repeatedTexts& repeated, pooledTexts& pool, const descriptionKeys& key, noteTaker& pageNotes)
{
    pageDescription page;
    page.settings.reserve(qsizetype(items));
    page.name = tabElement.attribute(key.name);
    keepValueIfPresent(tabElement, key.genName, page.genName);
    page.layout.kind = layoutNode::nodeKind::layout;
    page.layout.vertical = true;
    data.pages.push_back(std::move(page));
    pageParser addItem(data, keepArrangement, repeated, pool, key, pageNotes);
    layoutNode layout = std::move(data.pages.back().layout);
    walkChildren(tabElement, false, 0, naming::byElementName, key.item, layoutNode::nodeKind::setting,
                 keepArrangement ? &layout : nullptr, addItem, pool, key, pageNotes);
    data.pages.back().layout = std::move(layout);
}

// A Tab element and the Items its walk may reach.
struct pageToRead {
    xmlNode element;
    std::size_t items = 0;
};

std::size_t itemsOf(std::size_t sum, const pageToRead& page) { return sum + page.items; }

// A run of pages read into `data` after what it holds, with pools and a count of positions of its
// own, so that runs read on several threads at once share nothing they write.
void readPages(const pageToRead* first, const pageToRead* last, bool keepArrangement, const descriptionKeys& key,
               descriptionData& data)
{
    const std::size_t items = std::accumulate(first, last, std::size_t(0), itemsOf);
    data.pages.reserve(data.pages.size() + std::size_t(last - first));
    data.settings.reserve(data.settings.size() + items);
    xmlDocument::positionCursor cursor;
    noteTaker pageNotes(data, cursor);
    repeatedTexts repeated;
    pooledTexts pool;
    for (const pageToRead* page = first; page != last; ++page)
        pageOf(page->element, page->items, keepArrangement, data, repeated, pool, key, pageNotes);
}

void shiftSettingLeaves(layoutNode& node, int by)
{
    if (node.kind == layoutNode::nodeKind::setting)
        node.index += by;
    for (layoutNode& child : node.children)
        shiftSettingLeaves(child, by);
}

// Appends a later run of pages: its settings' indexes and its skipped Items' numbers count on from
// those before it.
void appendRun(descriptionData& data, descriptionData&& run)
{
    const int settingBase = int(data.settings.size());
    const int skippedBase = int(data.skippedItems.size());
    for (pageDescription& page : run.pages) {
        for (int& setting : page.settings)
            setting += settingBase;
        shiftSettingLeaves(page.layout, settingBase);
        data.pages.push_back(std::move(page));
    }
    data.settings.insert(data.settings.end(), std::make_move_iterator(run.settings.begin()),
                         std::make_move_iterator(run.settings.end()));
    for (descriptionNote& note : run.notes) {
        note.settingIndex += settingBase;
        if (note.kind == noteKind::skippedItem)
            note.number += skippedBase;
        data.notes.push_back(std::move(note));
    }
    data.skippedItems.insert(data.skippedItems.end(), std::make_move_iterator(run.skippedItems.begin()),
                             std::make_move_iterator(run.skippedItems.end()));
    data.messages.append(run.messages);
}

// How many runs of pages a description of `items` Items is read in: one per 8,192, on as many
// threads, up to four. A large description's settings take most of their reading's time in fresh
// memory, which threads fill at once; a smaller one gains less than its threads cost.
std::size_t runsFor(std::size_t items)
{
    constexpr std::size_t itemsPerRun = 8192;
    constexpr std::size_t mostRuns = 4;
    const std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp(items / itemsPerRun, std::size_t(1), std::min(mostRuns, threads));
}

// The description below `root`; a large one's later runs, appended, are moved into `appendedRuns`.
descriptionData descriptionOf(const xmlNode& root, bool keepArrangement, const descriptionKeys& key,
                              std::vector<descriptionData>& appendedRuns)
{
    descriptionData data;
    data.preferences = parsePreferences(root);
    // Room for every page, setting and page's list of settings at once: a large description's
    // arrays would otherwise be copied as they grow, each copy into fresh pages of memory.
    std::vector<pageToRead> pages;
    std::size_t items = 0;
    for (auto node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement(key.tab)) {
            pages.push_back({node.toElement(), itemsWithin(node, 0, key)});
            items += pages.back().items;
        }
    }
    data.pages.reserve(pages.size());
    data.settings.reserve(items);
    if (pages.empty()) {
        xmlDocument::positionCursor cursor;
        noteTaker(data, cursor).add(noteKind::noPages, root);
        return data;
    }
    // The pages cut into runs of about as many Items each; every run but the first is read on a
    // thread of its own into a part that is appended after.
    const std::size_t runs = runsFor(items);
    std::vector<const pageToRead*> starts{pages.data()};
    std::size_t counted = 0;
    for (const pageToRead& page : pages) {
        if (starts.size() < runs && counted >= items * starts.size() / runs && &page != starts.back())
            starts.push_back(&page);
        counted += page.items;
    }
    starts.push_back(pages.data() + pages.size());
    // Where each later run's settings take their room when appended, or a little past it when
    // Items before the run are left out: its thread has the system back that room with memory
    // first, as the append would otherwise fault it in page by page.
    std::vector<std::size_t> itemsBefore{0};
    for (std::size_t run = 0; run + 1 < starts.size(); ++run)
        itemsBefore.push_back(std::accumulate(starts[run], starts[run + 1], itemsBefore.back(), itemsOf));
    // Taken before the first run grows the array within the room it has.
    settingDescription* const room = data.settings.data();
    std::vector<descriptionData> laterRuns(starts.size() - 2);
    eachPartAtOnce(starts.size() - 1, [&](std::size_t run) {
        if (run == 0) {
            readPages(starts[0], starts[1], keepArrangement, key, data);
            return;
        }
        backWithMemory(room + itemsBefore[run],
                       (itemsBefore[run + 1] - itemsBefore[run]) * sizeof(settingDescription));
        readPages(starts[run], starts[run + 1], keepArrangement, key, laterRuns[run - 1]);
    });
    for (descriptionData& part : laterRuns)
        appendRun(data, std::move(part));
    // Random names are drawn here, on one thread, in document order. A setting without a tool tip
    // shows its mangled name instead, as a named one does.
    for (settingDescription& setting : data.settings) {
        if (!setting.mangledName.isNull())
            continue;
        setting.mangledName = randomName(10);
        if (setting.toolTip.isNull())
            setting.toolTip = setting.mangledName;
    }
    appendedRuns = std::move(laterRuns);
    return data;
}
}  // namespace

descriptionLeftovers::descriptionLeftovers() = default;

descriptionLeftovers::~descriptionLeftovers() = default;

descriptionData parseDescription(QByteArray file, descriptionUse use)
{
    descriptionLeftovers leftovers;
    return parseDescription(std::move(file), use, leftovers);
}

descriptionData parseDescription(QByteArray file, descriptionUse use, descriptionLeftovers& leftovers)
{
    leftovers.document = std::make_unique<xmlDocument>();
    const xmlDocument& document = *leftovers.document;
    const bool wellFormed = leftovers.document->read(std::move(file));
    const descriptionKeys keys(document);
    descriptionData data =
        descriptionOf(document.documentElement(), use == descriptionUse::panel, keys, leftovers.appendedRuns);
    if (!wellFormed) {
        data.wellFormed = false;
        data.faultMessage = document.faultMessage();
        data.faultPosition = document.faultPosition();
    }
    return data;
}
